// The German screen texts, the program's own since it was written: every
// text here is drawn byte for byte as it always was.
//
// The text block, read item by item: commas separate items and blanks belong
// to them; an item that starts with a double quote runs to the next double
// quote that is followed by a comma or the line end; a comma at the line end
// gives an empty item, and so does a line that is empty. Each menu is its
// title, its items, "*" and an empty item; "ende" closes a set of menus (the
// long titles, then the short ones for 320-pixel screens). The information
// text is one quoted line per item up to "*" (a leading comma gives the empty
// line before it). Items with trailing blanks are quoted so that they survive
// any editor. A "_" marks the following character as the item's hot key.
#include "texts/Texts.h"

namespace {

constexpr TextEntry kGerman[] = {
    {TextId::TextBlock,
        // Long titles.
        "DESK │,  _Quit,-------------,  _Start,\"  _Info \",  _Autor,*,\n"
        "DATEN │,  _Zeigen,  _Kopplungsart,-------------------------,  _Federhärte D,  _Masse m,"
        "  _Dämpfung k,  _Erreger-Frequenz ferr,  Erreger-_Amplitude (Hub),  K_raft-Amplitude,"
        "  _Strom-Amplitude,  Anfangs_ort,  Anfangs_geschwindigkeit,*,\n"
        "GRAFIK │,  _P-F-v-t,  _x-F-v-t,  P-_F-v-t/x-v-t,  P_hasendiagramm,  _Resonanzkurve,*,\n"
        "SERVICE │,  _Zeitbereich: linke Maust.,  _Achse 2: linke Maust.,  _Normal,  _Screenclear,"
        "  _Hardcopy,  Zei_tschritt,*,\n"
        "FREQUENZ │,  Erhöhung Err.freq.: linke Maustaste,"
        "  Erniedrigung Err.freq. : rechte Maustaste,*,\n"
        "ende\n"
        // Short titles.
        "DSK│,  _Quit,-------------,  _Start,\"  _Info \",  _Autor,*,\n"
        "DAT│,  _Zeigen,  _Kopplungsart,--------------------------,  _Federhärte D,  _Masse m,"
        "  _Dämpfung k,  _Erreger-Frequenz ferr,  Erreger-_Amplitude (Hub),  K_raft-Amplitude,"
        "  _Strom-Amplitude,  Anfangs_ort,  Anfangs_geschwindigkeit,*,\n"
        "GRF│,  _P-F-v-t,  _x-F-v-t,  P-_F-v-t/x-v-t,  P_hasendiagramm,  _Resonanzkurve,*,\n"
        "SRV│,  _Zeitbereich: linke Maust.,  _Achse 2: linke Maust.,  _Normal,  _Screenclear,"
        "  _Hardcopy,  Zei_tschritt,*,\n"
        "FRQ│,  Err.freq. ↑: linke Maustaste,  Err.freq. ↓: rechte Maustaste,*,\n"
        "ende\n"
        // Information text.
        ",\" Das Programm veranschaulicht die Vor-\"\n"
        "\" gänge bei einer erzwungenen Schwin-\"\n"
        "\" gung.\"\n"
        ",\" Als Erregungsmechanismus ist 'Kraft-'\"\n"
        "\" 'Aufhängungs-', 'Beschleunigungs-'\"\n"
        "\" oder 'Strom-Kopplung' zwischen Erre-\"\n"
        "\" ger und Schwinger wählbar.\"\n"
        "\" Ziel ist es, den Verlauf der Reso-\"\n"
        "\" nanzkurve durch Energie-Austauschvor-\"\n"
        "\" gänge zu verstehen.\"\n"
        ",\" Dazu kann die pro Zeiteinheit ausge-\"\n"
        "\" tauschte Energie (= Leistung P = F.v)\"\n"
        "\" dargestellt werden. Sie ist positiv,\"\n"
        "\" wenn der Schwinger Energie aufnimmt,\"\n"
        "\" negativ, wenn der Schwinger Energie\"\n"
        "\" an den Erreger zurückgibt.\"\n"
        "*\n"},

    {TextId::AdapterList, "SICHERER BILDSCHIRM ?| _EGA | _VGA | _CGA  "},
    {TextId::ColourList, " FARBMODUS | _Color | _Mono "},
    {TextId::ResolutionList, " AUFLÖSUNG | _640x200 | _320x200 "},
    {TextId::NoAdapter, "Resonanz benötigt eine Grafikkarte (EGA, VGA, CGA oder Hercules)."},

    // From x 110 at most 26 cells fit, from x 100 27, from x 65 31; from
    // column 52 at most 29 cells fit into the right box.
    {TextId::TitleLine1, "ERZWUNGENE"},
    {TextId::TitleLine2, "SCHWINGUNGEN"},
    {TextId::TitleLine3, "und Energieaustausch"},
    {TextId::AuthorshipLine, "Resonanz · MIT-Lizenz · 2026"},
    {TextId::AuthorLabel, "Programmautor: "},
    {TextId::AuthorName, "Resonanz-Projekt"},
    {TextId::AuthorInstitution, "Freie Software"},
    {TextId::AuthorStreet, "MIT-Lizenz"},
    {TextId::AuthorTown, "Version 1.0, 2026"},
    {TextId::AuthorBoxHeading, "  Programmautor:"},

    {TextId::ContinuePrompt, " Weiter ?"},
    {TextId::OkButton, "OK"},

    {TextId::StartPromptD, "Rückstellkonstante D < N/m > "},
    {TextId::StartPromptM, "Masse              m <  kg > "},
    {TextId::EigenLine, "Frequenz d. Eigenschw. f  = "},
    {TextId::EigenSubscript, "                        °"},
    {TextId::ExciterSubscript, "                 err"},
    {TextId::StartPromptFErr, "Erregerfrequenz f =    <Hz>"},
    {TextId::StartPromptA, "Erregeramplitude A < cm > "},
    {TextId::StartPromptK, "Dämpfungskonst. k < kg/s > "},
    {TextId::StartPromptV0, "Anfangsgeschw. v0 < m/s >"},
    {TextId::StartPromptX0, "Anfangsort x0 < m >"},
    {TextId::StartPromptDt, "Zeitschritt dt < s >"},
    {TextId::RaiseHint, "Frequenzerhöhung mit linker Maustaste"},
    {TextId::LowerHint, "Frequenzabnahme mit rechter Maustaste"},

    {TextId::PromptD, "Rückstellkonstante D < N/m > "},
    {TextId::PromptM, "Masse m <  kg > "},
    {TextId::PromptK, "Dämpfungsk. k < kg/s > "},
    {TextId::PromptFErr, "Erregerfrequenz f =    <Hz>"},
    {TextId::PromptA, "Erregeramplitude A  < cm >"},
    {TextId::PromptF0, "Kraft-Amplitude F0  < N >"},
    {TextId::PromptI0, "Strom-Amplitude I  < A >"},
    {TextId::PromptA0, "Beschl.-Amplitude a0 < cm/s²>"},
    {TextId::PromptX0, "Anfangsort x0 < m >"},
    {TextId::PromptV0, "Anfangsgeschw. v0 < m/s >"},
    {TextId::PromptDt, "Zeitschritt dt < s >"},
    {TextId::CouplingList,
     " KOPPLUNGSART | _Kraftkoppl.| _Aufhängungsk. | _Beschleunigungsk. | _Stromkoppl. "},

    {TextId::DataD, "Rückstellkonstante D = "},
    {TextId::DataM, "Masse              m = "},
    {TextId::DataFErr, "Erregerfrequenz f =   "},
    {TextId::DataA, "Erregeramplitude A  = "},
    {TextId::DataF0, "Kraftamplitude F0  = "},
    {TextId::DataK, "Dämpfungskonst. k  = "},
    {TextId::DataV0, "Anfangsgeschw. v0 = "},
    {TextId::DataX0, "Anfangsort x0 = "},
    {TextId::DataDt, "Zeitschritt dt = "},

    // Lines separated by "|", short enough for the narrow screen.
    {TextId::TooLarge, "Die Zahl ist zu groß.|Bitte einen kleineren Wert|eingeben."},
    {TextId::NotANumber, "Das ist keine Zahl.|Bitte eine Zahl eingeben."},
    {TextId::MassZero, "Masse m = 0 ist nicht möglich.|Bitte einen Wert ungleich 0|eingeben."},
    {TextId::MassSign,
     "m und D mit verschiedenem|Vorzeichen geben keine|Eigenschwingung.|"
     "Bitte m mit dem Vorzeichen|von D eingeben."},
    {TextId::SpringSign,
     "D und m mit verschiedenem|Vorzeichen geben keine|Eigenschwingung.|"
     "Bitte D mit dem Vorzeichen|von m oder 0 eingeben."},
    {TextId::TimeStepNotPositive,
     "Ein Zeitschritt dt <= 0|ist nicht möglich.|Bitte einen Wert größer 0|eingeben."},
    {TextId::TimeStepTooSmall,
     "Ein Zeitschritt dt < 0.001|macht den Durchlauf zu lang.|Bitte einen Wert ab 0.001|eingeben."},
    {TextId::TimeWindowTooLarge,
     "Dieser Zeitbereich macht|den Zeitschritt dt zu groß.|Der Zeitbereich bleibt."},
    {TextId::TooSmall, "Die Zahl ist zu klein.|Bitte einen größeren Betrag|eingeben."},
    // The acceleration coupling drives with m*A*omega^2 of the amplitude A and
    // the frequency already set; its own dialog asks only for a0, which is
    // only shown, so a drive that is no number any more is refused at the
    // choice.
    {TextId::CouplingTooLarge,
     "Mit dieser Kopplung wird|die Erregerkraft zu groß.|Bitte erst f err oder A|kleiner eingeben."},

    {TextId::ExciterReadout, "f err = "},
    {TextId::EigenReadout, "f = "},

    {TextId::KindPowerForceVelocity, "P-F-v-t"},
    {TextId::KindDisplacementForceVelocity, "x-F-v-t"},
    {TextId::KindPowerAndDisplacement, "P-F-v-t/x-v-t"},
    {TextId::KindPhaseDiagram, "Phasendiagramm"},
    {TextId::KindResonanceCurve, "Resonanzkurve"},

    {TextId::PowerCaption, "Leistung P = F·v"},
    {TextId::DisplacementCaption, "Auslenkung x    "},
    {TextId::VelocityOverCaption, "Geschw.v/"},
    {TextId::ForceCaption, "Kraft F"},
    {TextId::RightVelocityCaption, "Geschwindigkeit v"},
    {TextId::PhaseXCaption, "Auslenkung x"},
    {TextId::PhaseXCaptionShort, "Ausl.x"},
    {TextId::PhaseVCaption, "Geschwindigkeit v"},
    {TextId::PhaseVCaptionShort, "Geschw.v"},
    {TextId::AmplitudeCaption, "Amplitude A "},
    {TextId::FrequencyCaption, "Err.frequenz ferr"},
    {TextId::FrequencyCaptionShort, "Err.freq."},
    {TextId::RunDisplacementCaption, "Auslenkung x "},
    {TextId::RunTimeLabel, "Zeit"},
    {TextId::TimeLabel, "Zeit t"},

    {TextId::RegionPrompt,
     "Bildausschnitt: |Mit Maustaste linke obere Ecke |markieren. Dann rechte untere !"},
    {TextId::RegionPromptTouch,
     "Bildausschnitt: |Linke obere Ecke antippen, |dann rechte untere !"},
    {TextId::RegionTooSmall,
     "Der Ausschnitt ist zu klein|zum Drucken.|Bitte zwei Ecken mit Abstand|markieren."},
    {TextId::PrinterList, " HARDCOPY | _8-Nadel-Drucker | _24-Nadel-Drucker "},
    {TextId::PrinterModeList,
     " MODUS | Abbruch | 8x60 | 8x80 | 8x90 | 8x120 | 8x120 | 8x240 | 24x60 | 24x90 | 24x120 |"
     " 24x180 VGA/EGA | 24x360 "},
    {TextId::PrinterFailure, "Druckerproblem !|Wiederholen ?"},
    {TextId::PrinterFailureButtons, "JA |NEIN"},

    {TextId::SavedData, "Messdaten"},
    {TextId::SavedScreen, "Bildschirm"},
    {TextId::SavedHardcopy, "Hardcopy"},
    {TextId::NoticeSaved, " gespeichert: "},
    {TextId::NoticeNotSaved, " nicht gespeichert: "},
    {TextId::NoticeTakesNoFile, " nimmt keine Datei an"},

    {TextId::SettingUnknown, "unbekannte Einstellung."},
    {TextId::SettingMissing, "Der Wert fehlt."},
    {TextId::SettingNotANumber, "Das ist keine Zahl."},
    {TextId::SettingAllowed, "Erlaubt:"},
    {TextId::SettingNotOnThisCard, "Diese Grafikkarte bietet diesen Bildschirm nicht."},
    {TextId::SettingDefaultUsed, "Es gilt der Startwert des Programms."},
    {TextId::SettingLabel, "Einstellung"},

    {TextId::DataFileTitle, "Resonanz: Messdaten"},
    {TextId::DataFileParameterColumns, "Parameter|Wert|Einheit"},
    {TextId::DataFileEigenfrequency, "Eigenfrequenz f0"},
    {TextId::DataFileSpringConstant, "Federhärte D"},
    {TextId::DataFileMass, "Masse m"},
    {TextId::DataFileDamping, "Dämpfung k"},
    {TextId::DataFileCoupling, "Kopplungsart"},
    {TextId::DataFileExciterAmplitude, "Erreger-Amplitude A"},
    {TextId::DataFileForceAmplitude, "Kraft-Amplitude F0"},
    {TextId::DataFileAccelerationAmplitude, "Beschl.-Amplitude a0"},
    {TextId::DataFileCurrentAmplitude, "Strom-Amplitude I0"},
    {TextId::DataFileTimeStep, "Zeitschritt dt"},
    {TextId::DataFileCouplingNames,
     "Kraftkopplung|Aufhängungskopplung|Beschleunigungskopplung|Stromkopplung"},
    {TextId::DataFileSweepTitle, "Durchlauf, ein Zeichenschritt je Zeile"},
    {TextId::DataFileSweepColumns, "t (s)|x (m)|v (m/s)|F (N)|P (W)|f err (Hz)|Grafik"},
    {TextId::DataFileRows, "Zeile|Zeilen"},
    {TextId::DataFileMoreRows, "weitere Zeile|weitere Zeilen"},
    {TextId::DataFileNotRecorded, "Nicht aufgezeichnet"},
    {TextId::DataFileResonanceTitle, "Resonanzkurve, gemessene Punkte"},
    {TextId::DataFileResonanceColumns,
     "f err (Hz)|Amplitude gemessen (m)|Amplitude theoretisch (m)|Gemessen|"
     "Lauf bei f err (s)|Lauf bei f err (Abklingzeiten 2m/k)"},
    {TextId::DataFilePoints, "Punkt|Punkte"},
    {TextId::DataFileMorePoints, "weiterer Punkt|weitere Punkte"},
    {TextId::DataFileAtSweepEnd, "am Ende des Durchlaufs"},
    {TextId::DataFileDuringSweep, "während des Durchlaufs"},
    {TextId::DataFileStem, "messdaten"},
    {TextId::ScreenFileStem, "bildschirm"},

    {TextId::DescribeList, "Liste {1}: {2}"},
    {TextId::DescribeHighlight, "Markiert: {1}"},
    {TextId::DescribeMenu, "Menü {1}: {2}"},
    {TextId::DescribeAlert, "Meldung: {1} Knöpfe: {2}"},
    {TextId::DescribePrompt, "Eingabe: {1}, Vorgabe {2}"},
    {TextId::DescribeTyped, "Eingegeben: {1}"},
    {TextId::DescribeDefaultTaken, "Vorgabe übernommen: {1}"},
    {TextId::DescribeSweep, "Durchlauf {1}"},
    {TextId::DescribeResonancePoint, "Resonanzpunkt gemessen: {1}, Amplitude {2}"},
};

}  // namespace

std::span<const TextEntry> GermanTexts() { return kGerman; }
