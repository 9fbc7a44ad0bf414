#pragma once

namespace tavorin::home {

/// The layers of the mansion's courtyard, decoded ahead: the login calls it once it knows the route, as the mansion
/// is where it always leads, in the skin that the route chooses.
void decodeMansionAhead();

}  // namespace tavorin::home
