/*
 * Drops one handle; the last one deletes the object through its virtual destructor.
 */
#include "engine/core/ref.h"

namespace tavorin {

void Object::release() const {
    if (--handles_ == 0) delete this;
}

}  // namespace tavorin
