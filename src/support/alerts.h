#pragma once

#include "platform/event_loop.h"

#include <QString>

namespace Fncts {

/// Beeps for a refused action, and for a failure.
inline constexpr int kBipRefus = 1;
inline constexpr int kBipsEchec = 3;

void BeepNbT(int nombre = kBipRefus);

/// Holds the caller; the workers go on, the player's input waits.
void Pause(platform::Ticks duree);

/// The plain box that reports to the authors a state that should not occur. Processing goes on after it.
void Alerte(const QString& texte);

/// An alert's text: the appeal to the authors, then `detail` on a line of its own.
QString TexteAlerte(const QString& detail);
QString TexteAlerte(const QString& routine, const QString& detail);

} // namespace Fncts
