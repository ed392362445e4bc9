#pragma once

#include <string>
#include <vector>

#include "pack/sound/Recording.h"
#include "pack/sound/Voice.h"

namespace pack {

/// One voice's line in a sound or a piece of music: "bell step=0.1 C5 E5*2 . C6+E6".
class Melody {
public:
    /// `options` holds the voice's options too, and its words are the notes. Throws PhraseError.
    Melody(Phrase options, double usualStep, double transposition);

    void playInto(Recording& recording) const;

private:
    struct Note {
        double hertz;
        double start;
        double length;
    };

    Voice voice_;
    double gain_;
    double pan_;
    std::vector<Note> notes_;
};

}  // namespace pack
