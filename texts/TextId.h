// The id of every text the program shows. Each language's table holds one
// entry per id, in this order.
#pragma once

enum class TextId {
    // The menu bars (long and short titles) and the information text, in the
    // text block format the app reads item by item.
    TextBlock,

    // The display lists at start and the message without a graphics card.
    AdapterList,
    ColourList,
    ResolutionList,
    NoAdapter,

    // The title screen and the author box.
    TitleLine1,
    TitleLine2,
    TitleLine3,
    AuthorshipLine,
    AuthorLabel,
    AuthorName,
    AuthorInstitution,
    AuthorStreet,
    AuthorTown,
    AuthorBoxHeading,

    // The pop-up services.
    ContinuePrompt,
    OkButton,

    // The start-up entry screen. The subscript lines stand below their
    // symbol: their blanks count up to its column.
    StartPromptD,
    StartPromptM,
    EigenLine,
    EigenSubscript,
    ExciterSubscript,
    StartPromptFErr,
    StartPromptA,
    StartPromptK,
    StartPromptV0,
    StartPromptX0,
    StartPromptDt,
    RaiseHint,
    LowerHint,

    // The entry window of each parameter and the coupling list.
    PromptD,
    PromptM,
    PromptK,
    PromptFErr,
    PromptA,
    PromptF0,
    PromptI0,
    PromptA0,
    PromptX0,
    PromptV0,
    PromptDt,
    CouplingList,

    // The data display (DATEN, Zeigen): the text before each number.
    DataD,
    DataM,
    DataFErr,
    DataA,
    DataF0,
    DataK,
    DataV0,
    DataX0,
    DataDt,

    // Refusals of typed values.
    TooLarge,
    NotANumber,
    MassZero,
    MassSign,
    SpringSign,
    TimeStepNotPositive,
    TimeStepTooSmall,
    TimeWindowTooLarge,
    TooSmall,
    CouplingTooLarge,

    // Readouts (the number and " Hz" follow).
    ExciterReadout,
    EigenReadout,

    // The graph kinds as the window title names them.
    KindPowerForceVelocity,
    KindDisplacementForceVelocity,
    KindPowerAndDisplacement,
    KindPhaseDiagram,
    KindResonanceCurve,

    // Captions of the plots.
    PowerCaption,
    DisplacementCaption,
    VelocityOverCaption,
    ForceCaption,
    RightVelocityCaption,
    PhaseXCaption,
    PhaseXCaptionShort,
    PhaseVCaption,
    PhaseVCaptionShort,
    AmplitudeCaption,
    FrequencyCaption,
    FrequencyCaptionShort,
    RunDisplacementCaption,
    RunTimeLabel,
    TimeLabel,

    // The hardcopy.
    RegionPrompt,
    RegionPromptTouch,
    RegionTooSmall,
    PrinterList,
    PrinterModeList,
    PrinterFailure,
    PrinterFailureButtons,

    // Notices of saved files: what, then the verdict and the path.
    SavedData,
    SavedScreen,
    SavedHardcopy,
    NoticeSaved,
    NoticeNotSaved,
    NoticeTakesNoFile,

    // Reports of the settings a lesson was started with.
    SettingUnknown,
    SettingMissing,
    SettingNotANumber,
    SettingAllowed,
    SettingNotOnThisCard,
    SettingDefaultUsed,
    SettingLabel,

    // The data file: its title, its tables' titles and columns, the names
    // of the parameters and couplings, and the stems of the saved files'
    // names. "|" separates the fields of one line, the singular and plural
    // of a count ("1 row", "2 rows") and the couplings in their order.
    DataFileTitle,
    DataFileParameterColumns,
    DataFileEigenfrequency,
    DataFileSpringConstant,
    DataFileMass,
    DataFileDamping,
    DataFileCoupling,
    DataFileExciterAmplitude,
    DataFileForceAmplitude,
    DataFileAccelerationAmplitude,
    DataFileCurrentAmplitude,
    DataFileTimeStep,
    DataFileCouplingNames,
    DataFileSweepTitle,
    DataFileSweepColumns,
    DataFileRows,
    DataFileMoreRows,
    DataFileNotRecorded,
    DataFileResonanceTitle,
    DataFileResonanceColumns,
    DataFilePoints,
    DataFileMorePoints,
    DataFileAtSweepEnd,
    DataFileDuringSweep,
    DataFileStem,
    ScreenFileStem,

    // The description of the screen, read to those who do not see it (never
    // drawn): {1} and {2} stand for what is put in.
    DescribeList,
    DescribeHighlight,
    DescribeMenu,
    DescribeAlert,
    DescribePrompt,
    DescribeTyped,
    DescribeDefaultTaken,
    DescribeSweep,
    DescribeResonancePoint,

    Count
};

constexpr int kTextCount = static_cast<int>(TextId::Count);
