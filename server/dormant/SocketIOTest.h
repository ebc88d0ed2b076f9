// SocketIOTest: a scene component for trying a Socket.IO server by hand: on
// start it connects to `host`, says "chat" and logs every "res" answer.
#pragma once

#include "engine/net/SocketIoClient.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

class SocketIOTest : public eng::Component {
public:
    std::string host;

protected:
    void OnFirstFrame() override;

private:
    std::shared_ptr<eng::SocketIoClient> manager_;
};
