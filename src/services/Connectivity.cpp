/*
 * Offers two signs of a connection: the network's reachability, asked afresh on each call, and the
 * remembered outcome of one page request.
 */
#include "services/Connectivity.h"

#include "engine/online/Web.h"
#include "engine/reflect/Reflect.h"
#include "services/OnlineSettings.h"

namespace quarry {

REFLECT(InternetConnection, STATE(HasConnection));
REFLECT(InternetPing, STATE(m_InternetAvailable), OPERATIONS(CheckForInternetConnection));

bool InternetConnection::HasConnection() {
    return Web::Reachable();
}

void InternetPing::OnStart() {
    instance_ = this;
    Start(CheckForInternetConnection());
}

Routine InternetPing::CheckForInternetConnection() {
    // Cleared before the request, so a check still under way reads as offline.
    m_InternetAvailable = false;
    const WebRequest probe = Web::Get(OnlineSettings::Instance().probeAddress);
    co_await WaitForReply(probe);
    m_InternetAvailable = probe->Succeeded();
}

}  // namespace quarry
