// When a program driven from outside has come to rest: the replay language's
// `idle` and the page's test gate hold the program by the same rule.
#pragma once

// Input reads in a row without drawing after which a program counts as idle.
constexpr long kIdleReads = 100;

// Whether a script's `idle` is reached: every event taken, then a wait inside
// a modal service since the run began, or kIdleReads input reads since then
// and as many in a row without drawing. A button change the program has met
// but not read holds `idle` back, except after a modal wait begun with the
// queue empty: then the program waits for new input with the change in hand
// (the line input reads no buttons, so the release of a click that answered
// the prompt before it stays unread). The page's test gate holds its program
// by the same rule.
inline bool IdleReached(bool inputPending, bool buttonChangeUnread, long modalWaitsSinceStart,
                        long quietModalWaitsSinceStart, long readsSinceStart,
                        long readsWithoutDrawing) {
    if (inputPending) return false;
    if (quietModalWaitsSinceStart > 0) return true;
    if (buttonChangeUnread) return false;
    if (modalWaitsSinceStart > 0) return true;
    return readsSinceStart >= kIdleReads && readsWithoutDrawing >= kIdleReads;
}
