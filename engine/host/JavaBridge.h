// The desktop stand-in of the phone's Java side: objects of named classes,
// instance and static calls by name with boxed arguments, static fields, and
// texts sent back to a named method of a named scene object.
//
// The game's activity helper class answers like the phone would:
//   "PelkoMethod"          -> "OnLoginFinish_FromAndroid" with "code|token"
//                             (settings login.code / login.token, defaults kept
//                             per install; login.answer = "none" never answers,
//                             login.text sends a raw text instead)
//   "PayLaunch_FromPelko"  -> "OnPayResult_FromAndroid" with setting pay.result ("1"
//                             success, "0" failure, other texts a cancel);
//                             pay.answer = "none" never answers
//   "OnClickExitBtn"       -> asks "Quit the game?" (QuitDialog); Quit quits
// Answers are delivered at the start of the next frame, to the object named by
// setting bridge.receiver ("AndroidAPI"). Every call is recorded for tests.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class Component;

struct JavaObject {
    std::string className;
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

using JavaValue = std::variant<std::monostate, bool, int, float, double, std::string, JavaObject>;

struct JavaCall {
    std::string className;
    std::string method;
    bool isStatic = false;
    std::vector<JavaValue> args;
};

class JavaBridge {
public:
    static constexpr const char* kActivityClass = "com.vantorel.quillmoor.PortraitActivity";
    // The engine's own player class; its static field "currentActivity" is the activity.
    static constexpr const char* kPlayerClass = "eng.host.Player";

    // An unknown class gives an empty object and an error line.
    static JavaObject NewObject(const std::string& className, std::vector<JavaValue> args = {});
    static JavaValue CallMethod(const JavaObject& object, const std::string& method, std::vector<JavaValue> args = {});
    static JavaValue CallStatic(const std::string& className, const std::string& method,
                                std::vector<JavaValue> args = {});
    static JavaValue GetStaticField(const std::string& className, const std::string& field);

    // Java to native. Queued; delivered at the start of the next frame.
    static void SendToNative(const std::string& objectName, const std::string& method, const std::string& text);
    // A component answers texts sent to `method` on its object.
    static void RegisterReceiver(Component& component, const std::string& method,
                                 std::function<void(const std::string&)> handler);
    static void DeliverPending();

    static const std::vector<JavaCall>& Calls();
    static void ClearCalls();
    static void Reset();  // calls, pending texts, receivers
};

}  // namespace eng
