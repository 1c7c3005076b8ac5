#pragma once
// The platform layers a client runs on; tests hand in fakes where allowed.
class Clock;
class EventLog;
class HallLink;
class Notifier;
class Process;
class Shell;
class SoundOut;
class WebEngine;

struct Platform {
    Clock& clock;
    Process& process;
    HallLink& hall;
    Notifier& notifier;
    const EventLog& log;
    SoundOut& sound;
    WebEngine& web;
    Shell& shell;
};
