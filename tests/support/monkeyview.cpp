#include "tests/support/monkeyview.h"

MonkeyView::MonkeyView(std::string separator)
    : separator_(std::move(separator))
{
}

std::string MonkeyView::Text(Ctl id) const
{
    return texts_[Index(id)];
}

void MonkeyView::SetText(Ctl id, std::string_view text)
{
    texts_[Index(id)] = std::string(text);
}

void MonkeyView::ShowMessage(std::string_view, std::string_view)
{
    ++messages_;
}

std::string_view MonkeyView::DecimalSeparator() const
{
    return separator_;
}

int MonkeyView::Messages() const
{
    return messages_;
}
