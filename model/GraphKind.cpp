#include "model/GraphKind.h"

#include "texts/Texts.h"

std::string_view GraphKindTitle(GraphKind kind) {
    switch (kind) {
        case PowerForceVelocity: return Text(TextId::KindPowerForceVelocity);
        case DisplacementForceVelocity: return Text(TextId::KindDisplacementForceVelocity);
        case PowerAndDisplacement: return Text(TextId::KindPowerAndDisplacement);
        case PhaseDiagram: return Text(TextId::KindPhaseDiagram);
        case ResonanceCurve: return Text(TextId::KindResonanceCurve);
        default: return "";
    }
}
