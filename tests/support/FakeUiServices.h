#pragma once

#include "support/FakeWindowColor.h"
#include "ui/logic/UiServices.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// User-interface services for tests: records every message box and status text, answers
// message boxes from a queue of prepared answers (the first button of the box when the
// queue is empty), and sets the window colour as the editor's services do (white unless
// set). While it lives it is the program's services; the previous ones and the previous
// colour come back when it is destroyed. Programs that use it link ui_logic; tests of the
// core use FakeWindowColor.
class FakeUiServices : public CUiServices, public FakeWindowColor {
public:
    struct Message {
        std::string text;
        MessageButtons buttons;
        MessageIcon icon;
    };

    FakeUiServices() : previous_(GetUiServices()) { SetUiServices(this); }
    ~FakeUiServices() { SetUiServices(previous_); }
    FakeUiServices(const FakeUiServices&) = delete;
    FakeUiServices& operator=(const FakeUiServices&) = delete;

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }

    const std::vector<Message>& GetMessages() const { return messages_; }
    const std::vector<std::string>& GetStatusMessages() const { return statusMessages_; }
    // The status pane as the user sees it now: the last text set, empty at first.
    std::string GetStatusMessage() const {
        return statusMessages_.empty() ? std::string() : statusMessages_.back();
    }

    MessageAnswer ShowMessage(std::string_view text, MessageButtons buttons,
                              MessageIcon icon) override {
        messages_.push_back({std::string(text), buttons, icon});
        if (answers_.empty())
            return FirstButton(buttons);
        const MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void SetStatusMessage(std::string_view text) override { statusMessages_.emplace_back(text); }

private:
    static MessageAnswer FirstButton(MessageButtons buttons) {
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }

    CUiServices* previous_;
    std::deque<MessageAnswer> answers_;
    std::vector<Message> messages_;
    std::vector<std::string> statusMessages_;
};
