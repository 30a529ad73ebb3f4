#include "session/session.h"

Session::Session(std::string separator) : Session(std::make_unique<UserView>(std::move(separator)))
{
}

Session::Session(std::unique_ptr<UserView> view) : view_(std::move(view)), handlers_(state_, *view_)
{
    view_->SetEvents(&handlers_);
}

void Session::Start()
{
    handlers_.Loaded();
}

UserView &Session::View()
{
    return *view_;
}

const UserView &Session::View() const
{
    return *view_;
}

const CalcState &Session::State() const
{
    return state_;
}

ControlEvents &Session::Events()
{
    return handlers_;
}
