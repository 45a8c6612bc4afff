#pragma once

#include "support/dialog.h"

/// The About window.
class WinInfos : public Dialogue {
public:
    WinInfos();

private:
    void CreerTexte();
    void CreerVersion();
    void CreerLiens();
};

/// When the program was built, with no-break spaces.
QString DateDeConstruction();
