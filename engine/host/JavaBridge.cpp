/*
 * Answers Java calls by name with local behaviour and carries texts back to components. A call is
 * recorded, checked against the known class and handled by ActivityAnswers, whose replies go
 * through SendToNative into a pending queue. A hook on the loop's Input phase empties that queue
 * through DeliverPending, which finds the scene object by name and runs its matching receivers.
 * The call log, queue, receivers and id counter live in one static state.
 */
#include "engine/host/JavaBridge.h"

#include "engine/host/DeviceLogin.h"
#include "engine/host/QuitDialog.h"
#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace eng {
namespace {

// component is a bare pointer and may be used only while life->alive is true; the shared life
// token stays readable after the component is gone, so it must be tested first.
struct Receiver {
    std::shared_ptr<Life> life;
    Component* component;
    std::string method;
    std::function<void(const std::string&)> handler;
};

struct Pending {
    std::string objectName, method, text;
};

struct BridgeState {
    std::vector<JavaCall> calls;
    std::vector<Pending> pending;
    std::vector<Receiver> receivers;
    // Starts at 1 because an id of 0 marks an empty JavaObject.
    int nextId = 1;
    int hook = 0;
};

BridgeState& State() {
    static BridgeState s;
    return s;
}

// A hook value of 0 means none is registered yet, so repeated calls add it only once.
void EnsureHook() {
    if (State().hook == 0) State().hook = Loop::AddHook(Phase::Input, [] { JavaBridge::DeliverPending(); });
}

std::string ReceiverObject() { return Settings::Get("bridge.receiver", "AndroidAPI"); }

// Null both for an index past the end and for a value of another type, such as an int.
const std::string* StringArg(const std::vector<JavaValue>& args, size_t i) {
    return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}

void Record(const std::string& cls, const std::string& method, bool isStatic, const std::vector<JavaValue>& args) {
    State().calls.push_back({cls, method, isStatic, args});
}

// What the game's activity helper does for each method it knows.
JavaValue ActivityAnswers(const std::string& method, const std::vector<JavaValue>& args) {
    if (method == "PelkoMethod") {
        const std::string mode = Settings::Get("login.answer", "normal");
        if (mode == "none") return {};
        std::string text = Settings::Has("login.text") ? Settings::Get("login.text", "")
                                                       : DeviceLogin::Code() + "|" + DeviceLogin::Token();
        // Only queued here: the caller gets its empty return value before the receiver runs.
        JavaBridge::SendToNative(ReceiverObject(), "OnLoginFinish_FromAndroid", text);
        return {};
    }
    if (method == "PayLaunch_FromPelko") {
        if (args.size() != 4 || !StringArg(args, 0)) Log::Error("PayLaunch_FromPelko: expected four texts");
        if (Settings::Get("pay.answer", "normal") == "none") return {};  // the payment sheet never comes back
        JavaBridge::SendToNative(ReceiverObject(), "OnPayResult_FromAndroid", Settings::Get("pay.result", "1"));
        return {};
    }
    if (method == "OnClickExitBtn") {
        QuitDialog::Open();  // the phone asks before it quits
        return {};
    }
    if (method == "OnPlayPayOrder") return {};
    Log::Error("java: " + std::string(JavaBridge::kActivityClass) + " has no method " + method);
    return {};
}

}  // namespace

JavaObject JavaBridge::NewObject(const std::string& className, std::vector<JavaValue> args) {
    // Recorded ahead of the class check, so attempts at unknown classes show up in Calls() as
    // well.
    Record(className, "<init>", false, args);
    if (className != kActivityClass && className != kPlayerClass) {
        Log::Error("java: no class " + className);
        return {};
    }
    return {className, State().nextId++};
}

JavaValue JavaBridge::CallMethod(const JavaObject& object, const std::string& method, std::vector<JavaValue> args) {
    Record(object.className, method, false, args);
    if (!object) {
        Log::Error("java: call of " + method + " on an empty object");
        return {};
    }
    EnsureHook();
    if (object.className == kActivityClass) return ActivityAnswers(method, args);
    Log::Error("java: " + object.className + " has no method " + method);
    return {};
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method, std::vector<JavaValue> args) {
    Record(className, method, true, args);
    EnsureHook();
    if (className == kActivityClass) return ActivityAnswers(method, args);
    Log::Error("java: no static method " + className + "." + method);
    return {};
}

JavaValue JavaBridge::GetStaticField(const std::string& className, const std::string& field) {
    if (className == kPlayerClass && field == "currentActivity") return JavaObject{kPlayerClass, State().nextId++};
    Log::Error("java: no static field " + className + "." + field);
    return {};
}

void JavaBridge::SendToNative(const std::string& objectName, const std::string& method, const std::string& text) {
    EnsureHook();
    State().pending.push_back({objectName, method, text});
}

void JavaBridge::RegisterReceiver(Component& component, const std::string& method,
                                  std::function<void(const std::string&)> handler) {
    auto& list = State().receivers;
    // Registering is also when receivers of destroyed components are swept out, which keeps the
    // list from growing with each one.
    std::erase_if(list, [](const Receiver& r) { return !r.life->alive; });
    list.push_back({component.LifeToken(), &component, method, std::move(handler)});
}

void JavaBridge::DeliverPending() {
    // The queue is taken out before any handler runs. A handler that sends another text adds it to
    // the emptied queue, so it waits for the next delivery and cannot upset this loop. The clear()
    // is there because a moved-from vector has no promised content.
    auto pending = std::move(State().pending);
    State().pending.clear();
    for (const Pending& p : pending) {
        SceneObject* target = SceneObject::Find(p.objectName);
        bool delivered = false;
        if (target) {
            // Copy: a handler may register further receivers.
            auto receivers = State().receivers;
            // The alive test is repeated for each entry, since an earlier handler may have
            // destroyed a component that is still in the copied list. Every match gets the text,
            // not just the first.
            for (const auto& r : receivers)
                if (r.life->alive && &r.component->Owner() == target && r.method == p.method) {
                    r.handler(p.text);
                    delivered = true;
                }
        }
        if (!delivered) Log::Warn("java: no receiver " + p.objectName + "." + p.method);
    }
}

const std::vector<JavaCall>& JavaBridge::Calls() { return State().calls; }
void JavaBridge::ClearCalls() { State().calls.clear(); }

// The id counter and the hook are left alone, so ids keep rising and the hook is not added twice.
void JavaBridge::Reset() {
    State().calls.clear();
    State().pending.clear();
    State().receivers.clear();
}

}  // namespace eng
