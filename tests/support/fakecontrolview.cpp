#include "tests/support/fakecontrolview.h"

FakeControlView::FakeControlView(std::string separator) : UserView(std::move(separator))
{
}

void FakeControlView::SetText(Ctl id, std::string_view text)
{
    writes_.push_back({id, std::string(text)});
    UserView::SetText(id, text);
}

const std::vector<FakeControlView::Write> &FakeControlView::Writes() const
{
    return writes_;
}

void FakeControlView::UserClick(Ctl id)
{
    Click(id);
}

void FakeControlView::UserType(int code)
{
    Type(code);
}

void FakeControlView::Perform(const std::vector<UserStep> &steps)
{
    for (const UserStep &step : steps) {
        if (const Ctl *id = std::get_if<Ctl>(&step)) {
            UserClick(*id);
        } else {
            for (char c : std::get<std::string>(step))
                UserType(static_cast<unsigned char>(c));
        }
    }
}
