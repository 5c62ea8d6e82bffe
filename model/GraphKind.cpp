/*
 * Turns a graph kind into its title, looked up in the text table at each call.
 */
#include "model/GraphKind.h"

#include "texts/Texts.h"

std::string_view GraphKindTitle(GraphKind kind) {
    switch (kind) {
        case GraphKind::PowerForceVelocity:
            return Text(TextId::KindPowerForceVelocity);
        case GraphKind::DisplacementForceVelocity:
            return Text(TextId::KindDisplacementForceVelocity);
        case GraphKind::PowerAndDisplacement:
            return Text(TextId::KindPowerAndDisplacement);
        case GraphKind::PhaseDiagram:
            return Text(TextId::KindPhaseDiagram);
        case GraphKind::ResonanceCurve:
            return Text(TextId::KindResonanceCurve);
        // Reached for instance by 0, the kind a SweepRow holds until it is recorded.
        default: return "";
    }
}
