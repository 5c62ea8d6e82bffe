// The lock step with a test driver (see WebGate.h).
#include "platform/web/WebGate.h"

#include <emscripten.h>

#include "platform/core/DeviceIdle.h"
#include "platform/core/PlatformInternal.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebDevice.h"

namespace {

enum class RunKind { Idle = 0, Polls = 1, Ticks = 2, Reads = 3 };

constexpr double kHeldWaitMilliseconds = 50;

struct GateState {
    bool enabled = false;
    bool inside = false;
    bool running = false;
    bool pending = false;  // a run command named, not started yet
    RunKind pendingKind = RunKind::Idle;
    long pendingCount = 0;
    RunKind kind = RunKind::Idle;
    long count = 0;
    long startPolls = 0, startReads = 0, startModalWaits = 0, startQuietModalWaits = 0;
    double startTicks = 0;
    int finished = 0;  // run commands satisfied so far
};

GateState gGate;

// clang-format off
EM_JS(void, resonanz_gate_held, (int finished, double satisfiedAt, double presentedAt,
                                 double presentMilliseconds), {
    Module.resonanzGate.held(finished, satisfiedAt, presentedAt, presentMilliseconds);
});
// clang-format on

bool Satisfied(const WebDevice& device) {
    switch (gGate.kind) {
        case RunKind::Idle:
            return IdleReached(device.EventsPending() || KeysPending(), ButtonChangeUnread(),
                               device.ModalWaits() - gGate.startModalWaits,
                               device.QuietModalWaits() - gGate.startQuietModalWaits,
                               device.InputReads() - gGate.startReads,
                               device.ReadsWithoutDrawing());
        case RunKind::Polls:
            return device.MenuPolls() - gGate.startPolls >= gGate.count;
        case RunKind::Ticks:
            return device.VirtualTicks() - gGate.startTicks >= static_cast<double>(gGate.count);
        case RunKind::Reads:
            return !device.EventsPending() && device.InputReads() > gGate.startReads;
    }
    return true;
}

void Start(const WebDevice& device) {
    gGate.pending = false;
    gGate.running = true;
    gGate.kind = gGate.pendingKind;
    gGate.count = gGate.pendingCount;
    gGate.startPolls = device.MenuPolls();
    gGate.startReads = device.InputReads();
    gGate.startModalWaits = device.ModalWaits();
    gGate.startQuietModalWaits = device.QuietModalWaits();
    gGate.startTicks = device.VirtualTicks();
}

}  // namespace

bool GateEnabled() { return gGate.enabled; }

void EnableGate() {
    gGate = GateState{};
    gGate.enabled = true;
}

void GateCheck(WebDevice& device) {
    if (!gGate.enabled || gGate.inside) return;
    gGate.inside = true;
    for (;;) {
        if (gGate.running) {
            if (!Satisfied(device)) break;
            gGate.running = false;
            ++gGate.finished;
        }
        // Held: the driver sees the screen as it stands now. The run's time
        // ends once its last picture is handed over, as a user would see it.
        const double satisfiedAt = WebNow();
        device.Present();
        resonanz_gate_held(gGate.finished, satisfiedAt, WebNow(), device.PresentMilliseconds());
        // Held is the browser's turn too: the run that follows starts a
        // fresh stretch.
        while (!gGate.pending) device.Sleep(kHeldWaitMilliseconds);
        Start(device);
    }
    gGate.inside = false;
}

// Called by the page's test hook while the program is held.
extern "C" EMSCRIPTEN_KEEPALIVE void resonanz_gate_run(int kind, int count) {
    if (kind < 0 || kind > static_cast<int>(RunKind::Reads) || count < 0) return;
    gGate.pendingKind = static_cast<RunKind>(kind);
    gGate.pendingCount = count;
    gGate.pending = true;
    WebWake();
}
