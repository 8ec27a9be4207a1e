#include "shell/event_sounds.h"

#include <QApplication>
#include <canberra.h>

namespace quorva {

namespace {

constexpr int SpeakerBeeps = 5;

// One libcanberra context for the run; null when none could be made.
ca_context* soundContext()
{
    static ca_context* context = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Quorva", nullptr);
        return c;
    }();
    return context;
}

}  // namespace

const char* eventSoundName(Beep type)
{
    switch (type) {
    case Beep::Asterisk: return "dialog-information";
    case Beep::Exclamation: return "dialog-warning";
    case Beep::Hand: return "dialog-error";
    case Beep::Question: return "dialog-question";
    case Beep::Ok: return "message";
    case Beep::Speaker: return "";
    }
    return "dialog-information";
}

void playEventSound(Beep type)
{
    if (type == Beep::Speaker) {
        for (int i = 0; i < SpeakerBeeps; ++i)
            QApplication::beep();
        return;
    }
    // A missing device, server or theme only means no sound: the result is not an error here.
    if (ca_context* c = soundContext())
        ca_context_play(c, 0, CA_PROP_EVENT_ID, eventSoundName(type), CA_PROP_EVENT_DESCRIPTION, "Quorva alarm",
                        nullptr);
}

}  // namespace quorva
