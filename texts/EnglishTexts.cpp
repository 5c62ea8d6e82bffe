// The English screen texts. Each stands where its German text stands and is
// no wider: the menus keep the German separators (they set a menu's width),
// the subscript lines count their blanks up to the English symbol's column,
// and the captions keep the room the German ones leave to their neighbours.
#include "texts/Texts.h"

namespace {

// Supplies the English wording for every screen text as one constant table pairing each TextId
// with its string. TextIn first tries the entry at the id's own position and scans the table only
// if another id stands there, so a misplaced entry is still found, just more slowly, while a
// left-out one appears in German. Neighbouring literals in an entry join into one string, so a
// dropped "\n" in the text block would fuse two lines. Blanks carry position: in "Exciter
// frequency f = <Hz>" the f is the 19th character, so ExciterSubscript has 19 blanks and "err"
// starts just after it.
constexpr TextEntry kEnglish[] = {
    {TextId::TextBlock,
        // Long titles.
        "DESK │,  _Quit,-------------,  _Start,\"  _Info \",  _Author,*,\n"
        "DATA │,  _Show,  _Coupling,-------------------------,  Spring constant _D,  _Mass m,"
        "  Damping _k,  Exciter _frequency ferr,  Exciter _amplitude A,  Fo_rce amplitude F0,"
        "  C_urrent amplitude I0,  Start _position x0,  Start _velocity v0,*,\n"
        "GRAPH │,  _P-F-v-t,  _x-F-v-t,  P-_F-v-t/x-v-t,  P_hase diagram,  _Resonance curve,*,\n"
        "SERVICE │,  _Time range: left button,  _Axis 2: left button,  _Normal,  _Clear screen,"
        "  _Hardcopy,  Time _step,*,\n"
        "FREQUENCY │,  Raise exc.freq.: left button,"
        "  Lower exc.freq.: right button,*,\n"
        "ende\n"
        // Short titles.
        "DSK│,  _Quit,-------------,  _Start,\"  _Info \",  _Author,*,\n"
        "DAT│,  _Show,  _Coupling,--------------------------,  Spring constant _D,  _Mass m,"
        "  Damping _k,  Exciter _frequency ferr,  Exciter _amplitude A,  Fo_rce amplitude F0,"
        "  C_urrent amplitude I0,  Start _position x0,  Start _velocity v0,*,\n"
        "GRF│,  _P-F-v-t,  _x-F-v-t,  P-_F-v-t/x-v-t,  P_hase diagram,  _Resonance curve,*,\n"
        "SRV│,  _Time range: left button,  _Axis 2: left button,  _Normal,  _Clear screen,"
        "  _Hardcopy,  Time _step,*,\n"
        "FRQ│,  Exc.freq. ↑: left button,  Exc.freq. ↓: right button,*,\n"
        "ende\n"
        // Information text.
        ",\" The program illustrates the processes\"\n"
        "\" in a forced oscillation.\"\n"
        ",\" The exciter drives the oscillator by\"\n"
        "\" 'force', 'suspension', 'acceleration'\"\n"
        "\" or 'current' coupling, as chosen.\"\n"
        "\" The aim is to understand the shape of\"\n"
        "\" the resonance curve through the ex-\"\n"
        "\" change of energy.\"\n"
        ",\" For this, the energy exchanged per\"\n"
        "\" unit of time (= power P = F·v) can be\"\n"
        "\" shown. It is positive while the\"\n"
        "\" oscillator takes up energy, negative\"\n"
        "\" when it gives energy back to the\"\n"
        "\" exciter.\"\n"
        "*\n"},

    {TextId::AdapterList, "WHICH SCREEN?| _EGA | _VGA | _CGA  "},
    {TextId::ColourList, " COLOURS | _Colour | _Mono "},
    {TextId::ResolutionList, " PIXELS | _640x200 | _320x200 "},
    {TextId::NoAdapter, "Resonanz needs a graphics card (EGA, VGA, CGA or Hercules)."},

    {TextId::TitleLine1, "FORCED"},
    {TextId::TitleLine2, "OSCILLATIONS"},
    {TextId::TitleLine3, "and energy exchange"},
    {TextId::AuthorshipLine, "Resonanz · MIT licence, 2026"},
    {TextId::AuthorLabel, "Written by: "},
    {TextId::AuthorName, "Resonanz project"},
    {TextId::AuthorInstitution, "Free software"},
    {TextId::AuthorStreet, "MIT licence"},
    {TextId::AuthorTown, "Version 1.0, 2026"},
    {TextId::AuthorBoxHeading, "  Written by:"},

    {TextId::ContinuePrompt, " Go on?"},
    {TextId::OkButton, "OK"},

    {TextId::StartPromptD, "Spring constant D < N/m > "},
    {TextId::StartPromptM, "Mass            m <  kg > "},
    {TextId::EigenLine, "Natural frequency      f  = "},
    {TextId::EigenSubscript, "                        °"},
    {TextId::ExciterSubscript, "                   err"},
    {TextId::StartPromptFErr, "Exciter frequency f = <Hz>"},
    {TextId::StartPromptA, "Exciter ampl. A < cm > "},
    {TextId::StartPromptK, "Damping k < kg/s > "},
    {TextId::StartPromptV0, "Start velocity v0 < m/s >"},
    {TextId::StartPromptX0, "Start pos. x0 < m >"},
    {TextId::StartPromptDt, "Time step dt < s >"},
    {TextId::RaiseHint, "Left button raises the frequency"},
    {TextId::LowerHint, "Right button lowers the frequency"},

    {TextId::PromptD, "Spring constant D < N/m > "},
    {TextId::PromptM, "Mass m <  kg > "},
    {TextId::PromptK, "Damping k < kg/s > "},
    {TextId::PromptFErr, "Exciter frequency f = <Hz>"},
    {TextId::PromptA, "Exciter ampl. A  < cm >"},
    {TextId::PromptF0, "Force ampl. F0  < N >"},
    {TextId::PromptI0, "Current ampl. I  < A >"},
    {TextId::PromptA0, "Accel. ampl. a0 < cm/s²>"},
    {TextId::PromptX0, "Start pos. x0 < m >"},
    {TextId::PromptV0, "Start velocity v0 < m/s >"},
    {TextId::PromptDt, "Time step dt < s >"},
    {TextId::CouplingList, " COUPLING | _Force | _Suspension | _Acceleration | _Current "},

    {TextId::DataD, "Spring constant D = "},
    {TextId::DataM, "Mass            m = "},
    {TextId::DataFErr, "Exciter frequency f = "},
    {TextId::DataA, "Exciter ampl. A  = "},
    {TextId::DataF0, "Force ampl. F0  = "},
    {TextId::DataK, "Damping k  = "},
    {TextId::DataV0, "Start velocity v0 = "},
    {TextId::DataX0, "Start pos. x0 = "},
    {TextId::DataDt, "Time step dt = "},

    {TextId::TooLarge, "The number is too large.|Please enter a smaller|value."},
    {TextId::NotANumber, "That is not a number.|Please enter a number."},
    {TextId::MassZero, "Mass m = 0 is not possible.|Please enter a value|other than 0."},
    {TextId::MassSign,
     "m and D of opposite sign|give no natural|oscillation.|Please enter m with|the sign of D."},
    {TextId::SpringSign,
     "D and m of opposite sign|give no natural|oscillation.|"
     "Please enter D with|the sign of m, or 0."},
    {TextId::TimeStepNotPositive,
     "A time step dt <= 0|is not possible.|Please enter a value|greater than 0."},
    {TextId::TimeStepTooSmall,
     "A time step dt < 0.001|makes the sweep too long.|Please enter a value|of 0.001 or more."},
    {TextId::TimeWindowTooLarge,
     "This time range makes|the time step dt too large.|The time range stays."},
    {TextId::TooSmall, "The number is too small.|Please enter a larger|magnitude."},
    {TextId::CouplingTooLarge,
     "This coupling makes the|exciter force too large.|Please make f err or A|smaller first."},

    {TextId::ExciterReadout, "f err = "},
    {TextId::EigenReadout, "f = "},

    {TextId::KindPowerForceVelocity, "P-F-v-t"},
    {TextId::KindDisplacementForceVelocity, "x-F-v-t"},
    {TextId::KindPowerAndDisplacement, "P-F-v-t/x-v-t"},
    {TextId::KindPhaseDiagram, "Phase diagram"},
    {TextId::KindResonanceCurve, "Resonance curve"},

    // The displacement caption covers the power caption it replaces, and
    // the power caption the displacement caption.
    {TextId::PowerCaption, "Power P = F·v "},
    {TextId::DisplacementCaption, "Displacement x  "},
    {TextId::VelocityOverCaption, "Veloc. v/"},
    {TextId::ForceCaption, "Force F"},
    {TextId::RightVelocityCaption, "Velocity v"},
    {TextId::PhaseXCaption, "Disp. x"},
    {TextId::PhaseXCaptionShort, "Disp.x"},
    {TextId::PhaseVCaption, "Velocity v"},
    {TextId::PhaseVCaptionShort, "Veloc.v"},
    {TextId::AmplitudeCaption, "Amplitude A "},
    {TextId::FrequencyCaption, "Exc.freq. ferr"},
    {TextId::FrequencyCaptionShort, "Exc.freq."},
    {TextId::RunDisplacementCaption, "Displacement x "},
    {TextId::RunTimeLabel, "Time"},
    {TextId::TimeLabel, "Time t"},

    {TextId::RegionPrompt,
     "Screen region: |Mark the top left corner with |the mouse, then bottom right!"},
    {TextId::RegionPromptTouch,
     "Screen region: |Tap the top left corner, |then bottom right!"},
    {TextId::RegionTooSmall,
     "The region is too small|to print.|Please mark two corners|apart."},
    {TextId::PrinterList, " HARDCOPY | _8-pin printer | _24-pin printer "},
    {TextId::PrinterModeList,
     " MODE | Cancel | 8x60 | 8x80 | 8x90 | 8x120 | 8x120 | 8x240 | 24x60 | 24x90 | 24x120 |"
     " 24x180 VGA/EGA | 24x360 "},
    {TextId::PrinterFailure, "Printer error!|Try again?"},
    {TextId::PrinterFailureButtons, "YES|NO"},

    {TextId::SavedData, "Data"},
    {TextId::SavedScreen, "Screen"},
    {TextId::SavedHardcopy, "Hardcopy"},
    {TextId::NoticeSaved, " saved: "},
    {TextId::NoticeNotSaved, " not saved: "},
    {TextId::NoticeTakesNoFile, " takes no file"},

    {TextId::SettingUnknown, "unknown setting."},
    {TextId::SettingMissing, "The value is missing."},
    {TextId::SettingNotANumber, "That is not a number."},
    {TextId::SettingAllowed, "Allowed:"},
    {TextId::SettingNotOnThisCard, "This graphics card does not offer this screen."},
    {TextId::SettingDefaultUsed, "The program's own default is used."},
    {TextId::SettingLabel, "Setting"},

    {TextId::DataFileTitle, "Resonanz: measured data"},
    {TextId::DataFileParameterColumns, "Parameter|Value|Unit"},
    {TextId::DataFileEigenfrequency, "Natural frequency f0"},
    {TextId::DataFileSpringConstant, "Spring constant D"},
    {TextId::DataFileMass, "Mass m"},
    {TextId::DataFileDamping, "Damping k"},
    {TextId::DataFileCoupling, "Coupling"},
    {TextId::DataFileExciterAmplitude, "Exciter amplitude A"},
    {TextId::DataFileForceAmplitude, "Force amplitude F0"},
    {TextId::DataFileAccelerationAmplitude, "Acceleration amplitude a0"},
    {TextId::DataFileCurrentAmplitude, "Current amplitude I0"},
    {TextId::DataFileTimeStep, "Time step dt"},
    {TextId::DataFileCouplingNames,
     "Force coupling|Suspension coupling|Acceleration coupling|Current coupling"},
    {TextId::DataFileSweepTitle, "Sweep, one plot step per row"},
    {TextId::DataFileSweepColumns, "t (s)|x (m)|v (m/s)|F (N)|P (W)|f err (Hz)|Graph"},
    {TextId::DataFileRows, "row|rows"},
    {TextId::DataFileMoreRows, "more row|more rows"},
    {TextId::DataFileNotRecorded, "Not recorded"},
    {TextId::DataFileResonanceTitle, "Resonance curve, measured points"},
    {TextId::DataFileResonanceColumns,
     "f err (Hz)|Amplitude measured (m)|Amplitude theoretical (m)|Measured|"
     "Run at f err (s)|Run at f err (decay times 2m/k)"},
    {TextId::DataFilePoints, "point|points"},
    {TextId::DataFileMorePoints, "more point|more points"},
    {TextId::DataFileAtSweepEnd, "at the sweep's end"},
    {TextId::DataFileDuringSweep, "during the sweep"},
    {TextId::DataFileStem, "data"},
    {TextId::ScreenFileStem, "screen"},

    {TextId::DescribeList, "List {1}: {2}"},
    {TextId::DescribeHighlight, "Highlighted: {1}"},
    {TextId::DescribeMenu, "Menu {1}: {2}"},
    {TextId::DescribeAlert, "Message: {1} Buttons: {2}"},
    {TextId::DescribePrompt, "Input: {1}, default {2}"},
    {TextId::DescribeTyped, "Entered: {1}"},
    {TextId::DescribeDefaultTaken, "Default taken: {1}"},
    {TextId::DescribeSweep, "Sweep {1}"},
    {TextId::DescribeResonancePoint, "Resonance point measured: {1}, amplitude {2}"},
};

}  // namespace

// The table has internal linkage, so this function is its only way out of the file; TextTable
// calls it for Language::English. The span takes its length from the array, so a new entry needs
// no count changed here. Nothing is copied: the span points into a constant with static storage,
// which lets callers keep it, and the literals behind it, for the whole run. Texts.cpp declares
// this function itself, so a change to its name or signature has to be made there too.
std::span<const TextEntry> EnglishTexts() { return kEnglish; }
