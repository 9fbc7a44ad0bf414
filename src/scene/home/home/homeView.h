#pragma once

namespace tavorin::home {

/// The layers of the mansion's courtyard, decoded ahead: the login calls it, as the mansion is where it always leads.
void decodeMansionAhead();

}  // namespace tavorin::home
