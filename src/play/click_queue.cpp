#include "play/click_queue.h"

namespace {

constexpr std::size_t kPlaces = 2;

} // namespace

void FileDeClics::Ajouter(std::optional<Case> clic)
{
    const bool pleine = clics_.size() == kPlaces;
    if (clic) {
        if (pleine)
            clics_.pop_front();
        clics_.push_back(clic);
    } else {
        if (pleine)
            clics_.pop_back();
        clics_.push_front(clic);
    }
}

FileDeClics::Suite FileDeClics::Prendre()
{
    if (clics_.empty())
        return {};
    const std::optional<Case> tete = clics_.front();
    clics_.pop_front();
    if (tete)
        return {.carte = tete};
    // A miss does not use up the turn, and two misses share one beep.
    return {.bip = true, .carte = Prendre().carte};
}
