/*
 * Builds the game object around its platform services and answers paths under the game's root
 * folder and offscreen-buffer lookups. The constructor fills each null service with an object it
 * owns, which is what lets the header's accessors dereference without checks.
 */
#include "shell/game_window.h"

#include "platform/doubles.h"
#include "platform/qt_services.h"

#include <QDir>
#include <stdexcept>

namespace cw {

Window1::Window1(Services services, QString root) : svc_(services), root_(std::move(root)) {
    // The fallbacks live in unique_ptr members for as long as the window, so the raw pointers
    // stored in svc_ stay valid; a service passed in is used as given and is not deleted here.
    if (!svc_.clock) { ownClock_ = std::make_unique<SystemClock>(); svc_.clock = ownClock_.get(); }
    if (!svc_.random) { ownRandom_ = std::make_unique<SystemRandom>(); svc_.random = ownRandom_.get(); }
    if (!svc_.keyboard) { ownKeyboard_ = std::make_unique<FakeKeyboard>(); svc_.keyboard = ownKeyboard_.get(); }
    if (!svc_.pointer) { ownPointer_ = std::make_unique<FakePointer>(); svc_.pointer = ownPointer_.get(); }
    if (!svc_.sound) { ownSound_ = std::make_unique<SilentSound>(); svc_.sound = ownSound_.get(); }
    if (!svc_.host) { ownHost_ = std::make_unique<Host>(); svc_.host = ownHost_.get(); }
}

QString Window1::path(const QString& relative) const { return QDir(root_).filePath(relative); }

Picture& Window1::offg(int b) {
    // An index outside offp, or a slot holding no buffer, throws std::out_of_range naming the
    // index rather than dereferencing a null or out-of-range entry.
    if (b < 0 || b >= static_cast<int>(offp.size()) || !offp[static_cast<std::size_t>(b)])
        throw std::out_of_range("offg: no offscreen buffer " + std::to_string(b));
    return *offp[static_cast<std::size_t>(b)];
}

}  // namespace cw
