#pragma once

#include "cards/cells.h"

#include <deque>

/// The two most recent clicks made while a card was turning.
class FileDeClics {
public:
    /// What the end of a flip has to do.
    struct Suite {
        bool bip = false;
        std::optional<Case> carte{};
    };

    /// No cell stands for a click beside the cards, which goes to the head of the queue.
    void Ajouter(std::optional<Case> clic);
    Suite Prendre();
    void Vider() { clics_.clear(); }

private:
    std::deque<std::optional<Case>> clics_;
};
