#pragma once

#include <string>

#include "mb.pb.h"

// What the client itself knows of the Mậu Binh hand kinds: the two whole-hand kinds it derives
// from the three chi kinds, the fouled-hand check, and the picture that shows each kind.
// Chi kinds always come first chi, middle chi, last chi (the order of `typeChi`).
class MauBinhHandKinds {
public:
    // A sprite frame of the current language's Mậu Binh sheet; an empty frame means no picture.
    struct Picture {
        std::string frame;
        bool withParticles;
    };

    // Language-table key of the yes/no question asked before a fouled hand is declared finished.
    static const char* const kFouledHandQuestion;

    // Three straights or three flushes; any other hand keeps `wholeHandKind`.
    static MBType derivedWholeHandKind(MBType firstChi, MBType middleChi, MBType lastChi, MBType wholeHandKind);
    // The same for a `typeChi` list off the wire; a list without three kinds keeps `wholeHandKind`.
    static MBType derivedWholeHandKind(const google::protobuf::RepeatedField<int>& typeChi, MBType wholeHandKind);

    static bool isFouled(MBType wholeHandKind, MBType firstChi, MBType middleChi, MBType lastChi);

    static Picture chiPicture(MBType kind);
    static Picture wholeHandPicture(MBType kind);
};
