#include "frame/sharedServer.h"

namespace tavorin::server {

Response SharedServer::handle(Request request) {
    {
        const std::scoped_lock lock(oneAtATime_);
        request.prepared = server_.prepare(request);
    }
    if (request.prepared) request.prepared->work();
    const std::scoped_lock lock(oneAtATime_);
    return server_.handle(request);
}

}  // namespace tavorin::server
