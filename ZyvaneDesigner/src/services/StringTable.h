#pragma once

#include <QString>

// Texts shown to the user, looked up by their string id so that an interface
// language can replace every one of them. The built-in English text is the
// fallback when the active language has none for an id.
class StringTable
{
public:
    enum Id {
        kSocketsFailed = 104,
        kWorkspaceTab = 51449,
        kModelNameColumn = 51450,
        kModelPathColumn = 51451,
        kWorkspaceNameColumn = 51452,
        kWorkspacePathColumn = 51453,
        kNameEmpty = 51473,
        kDontShowAgain = 51524,
        kNameExists = 51475,
        kSameIconExists = 51516,
        kConfirmDelete = 51522,
        kConfirmCut = 51523,
        kStartExists = 51529,
        kConversionMayLoseData = 51543,
        kModelChanged = 51547,
        kLibraryChanged = 51548,
        kWorkspaceChanged = 51549,
        kFileNameEmpty = 51550,
        kInvalidCharInFileName = 51551,
        kInvalidFilePath = 51552,
        kCannotDistinguishFile = 51553,
        kSelectDirectory = 51557,
        kInLinkingLibrary = 51559,
        kReadingModel = 51562,
        kReadingLibrary = 51563,
        kReadingWorkspace = 51564,
        // Ids of our own: the long steps of saving and generating, shown
        // while they run as reading shows its own.
        kSavingModel = 51928,
        kSavingLibrary = 51927,
        kSavingWorkspace = 51926,
        kGeneratingCode = 51925,
        kModelNameExists = 51565,
        kLibraryNameExists = 51566,
        kFileExistsOverwrite = 51568,
        kFileDoesNotExist = 51569,
        kReadOnly = 51570,
        // Ids of our own: how a window title puts a name after its kind and a
        // remark in brackets, so that a language writes its own dash and brackets.
        kCaptionSeparator = 52680,
        kBracketed = 52681,
        // An id of our own: the version line under the program's name on the
        // splash screen and the About box; %1 is the version number.
        kVersionLine = 52682,
        kCannotPasteOnLibrary = 51571,
        // An id of our own: the relations (%1, one a line) of a cut element
        // whose other end is not where it is pasted, named before the paste.
        kRelationsCannotFollow = 51961,
        // An id of our own: the objects and states (%1, one a line) typed by
        // a cut element that are not where it is pasted, named before the
        // paste; they stay without a classifier.
        kInstancesCannotFollow = 51962,
        // Ids of our own: a package or diagram is copied by its name alone,
        // so Cut refuses one with content, and its copy's paste says so.
        kCannotCutContent = 51963,
        kCopyHasNameOnly = 51964,
        kNoAuthorityToWrite = 59400,
        // An id of our own: the refusal to delete an object link that carries
        // messages has always been a fixed text, now kept here so that a
        // language can still replace it.
        kMessagesOnObjectLink = 51998,
        // An id of our own: a name typed for an object in the model tree
        // that holds the ":" between an object's name and its classifier.
        kObjectNameHasColon = 51979,
        // Ids of our own: a model or library name (%1) that holds "/", typed
        // for a new model or library, or taken from the model, library or
        // package that a new library or model is made of.
        kNameHoldsSlash = 52140,
        kNewNameHoldsSlash = 52141,
        // An id of our own: a save into a folder that is not there names the
        // folder (%1) instead of claiming the user may not write it.
        kFolderDoesNotExist = 51997,
        // An id of our own: Help > Help Content on a desktop that cannot open
        // the help page names the page (%1), so the user can open it by hand.
        kHelpNotOpened = 51996,
        // An id of our own: a diagram's Delete removes drawings only, and
        // says so, unlike the model tree's Delete (51522).
        kConfirmRemoveDrawings = 51980,
        // An id of our own: a diagram's Cut takes drawings only, unlike the
        // model tree's Cut (51523).
        kConfirmCutDrawings = 51981,
        // An id of our own: Help > Zyvane Home Page on a desktop that cannot
        // open it names the address (%1), as 51996 names the help file.
        kHomePageNotOpened = 51982,
        // Ids of our own for saving: a file whose permissions forbid writing
        // (%1), the folder of a file that is gone or cannot be written (%1)
        // before the save dialog opens, a failed write (%1) with the
        // system's reason (%2) and without one, a file changed on disk since
        // it was read or saved (%1), and a file another running copy of the
        // program holds open (%1, its process %2 and host %3).
        kFileIsReadOnly = 51935,
        kFolderGoneChooseAnother = 51934,
        kFolderNotWritableChooseAnother = 51933,
        kWriteFailed = 51932,
        kWriteFailedBecause = 51931,
        kChangedOnDisk = 51930,
        kOpenInAnotherCopy = 51929,
        // Ids of our own: a save refused because its target (%1) is the file
        // of another open model, library or workspace (%2), or of a library
        // (%2) that an open model or library (%3) links; and the question
        // before a save replaces a file (%1) that another running copy holds
        // (its process %2 and host %3).
        kTargetIsOpenModel = 52120,
        kTargetIsOpenLibrary = 52121,
        kTargetIsOpenWorkspace = 52122,
        kTargetIsLinkedLibrary = 52123,
        kOverwriteHeldElsewhere = 52124,
        // Ids of our own: graphs lie outside a diagram's page when it is
        // printed, previewed or exported as a bitmap; then the page size (%1
        // by %2 mm) and the one (%3 by %4 mm) that takes the drawing in, set
        // with the command %5; and graphs above or left of any page.
        kPrintCutsGraphs = 52520,
        kPreviewCutsGraphs = 52521,
        kBitmapTakesInGraphs = 52522,
        kPageSizeTakingInTheDrawing = 52523,
        kGraphsBeforeThePage = 52524,
        // Id of our own: the print preview's paper controls are fixed, the
        // paper being the diagram's page (%1 by %2 mm), set with the command %3.
        kPaperIsTheDiagramsPage = 52640,
        // Id of our own: before a save writes over a file that holds parts
        // this version skipped when it read the file (listed below the text).
        kSaveDropsUnreadParts = 52760,
        kEnumKind = 109,
        kFunctionsKind = 113,
        kMacroKind = 114,
        kUnionKind = 115,
        kStructKind = 116,
        kTypedefKind = 117,
        kClassTemplateKind = 120,
        kFunctionTemplateKind = 121,
        kModelKind = 51486,
        kPackageKind = 51487,
        kDiagramKind = 51488,
        kActorKind = 51489,
        kUseCaseKind = 51490,
        kClassKind = 51491,
        kObjectKind = 51492,
        kInterfaceKind = 51493,
        kStateKind = 51494,
        kActivityKind = 51495,
        kComponentKind = 51496,
        kDeviceKind = 51497,
        kNodeKind = 51498,
        kNoteKind = 51499,
        kSwimlaneKind = 51500,
        kDecisionKind = 51501,
        kAggregationKind = 51503,
        kAssociationKind = 51504,
        kCompositionKind = 51505,
        kDependencyKind = 51506,
        kGeneralizationKind = 51507,
        kRealizationKind = 51508,
        kPropertiesWord = 51509,
        kStartStateKind = 51510,
        kEndStateKind = 51511,
        kSynchronizationKind = 51512,
        kNodeConnectionKind = 51513,
        kActorUseCaseAssociationKind = 51514,
        kNoteLineKind = 51515,
        kMessageKind = 51517,
        kTransitionKind = 51518,
        kLibraryLabel = 51541,
        kLibraryKind = 51542,
        kGuidConflict = 51572,
        // Ids of our own: an element kind that has no properties pages, and an
        // identifier typed in a form the program does not read.
        kNoPropertyPages = 51995,
        kGuidMalformed = 51994,
        // The override-method dialog's columns.
        kMethodNameColumn = 51538,
        kReturnValueColumn = 51539,
        kParametersListColumn = 51540,
        // General pages of classes and diagrams, and the all-attributes dialog.
        kAttributeTab = 108,
        kTemplateParametersTab = 112,
        kVariantTab = 118,
        kMethodTab = 51502,
        kUseCaseDiagramName = 51476,
        kClassDiagramName = 51477,
        kObjectDiagramName = 51478,
        kStatechartDiagramName = 51479,
        kActivityDiagramName = 51480,
        kSequenceDiagramName = 51481,
        kCollaboratoryDiagramName = 51482,
        kComponentDiagramName = 51483,
        kDeploymentDiagramName = 51484,
        kCheckColumn = 51454,
        kClassColumn = 51534,
        kAttributeColumn = 51535,
        kDataTypeColumn = 51536,
        kValueColumn = 51537,
        // An id of our own: a page size outside its range names the range
        // (%1 to %2), as the check of a number field always did.
        kValueOutOfRange = 51969,
        // Id of our own for the synchronization General page: a time-out text
        // that is not a whole number.
        kEnterInteger = 51990,
        // The model, package and library General pages and the code
        // language windows.
        kEditCurrentLanguage = 51520,
        // The navigation page's columns.
        kDescriptionColumn = 106,
        kDirectionColumn = 107,
        kLinkElementColumn = 110,
        kRelationColumn = 111,
        // The object, relation and message pages and the classifier picker.
        kConfirmClassifierChange = 51573,
        // The code-generation commands, the code folder sheet and the
        // result list.
        kGenerateCodeSettings = 51521,
        kFilesListColumn = 51525,
        kNoLanguageTemplate = 51560,
        // An id of our own, said after 51560: the model or library (%1),
        // its code language setting (%2) and the command that sets it (%3).
        kNoLanguageTemplateHelp = 52220,
        kSelectFileFirst = 124,
        kEditorInvalid = 125,
        // Ids of our own: a template that cannot be read (%1), a run that
        // did not write every file, a template with nothing to generate for
        // the element (%1), the result list's column of reasons, and an
        // editor chosen that is not a program (%1).
        kTemplateUnreadable = 51919,
        kGenerationIncomplete = 51918,
        kNothingToGenerate = 51917,
        kReasonColumn = 51916,
        kEditorNotExecutable = 51915,
        // Ids of our own: an operation of the class %1 named %2 that the
        // code of the template's language %3 leaves out, and why.
        kLeftOutOperator = 52300,
        kLeftOutDestructor = 52301,
        kLeftOutReferenceType = 52302,
        kLeftOutSpecialMember = 52303,
        kLeftOutCopyByValue = 52304,
        kLeftOutTypedConstructor = 52305,
        // The library commands and the using-library dialog.
        kSaveAsMayLoseData = 51544,
        kCurrentModelLabel = 51545,
        kCurrentLibraryLabel = 51546,
        kLibraryLanguageDiffers = 51554,
        kGuidAlreadyExists = 51555,
        kNameAlreadyExists = 51556,
        // Ids of our own: the heading of what a library will not hold, the
        // heading of a package's relations whose other end lies outside it
        // (%1 the package), that of the relations of other packages deleted
        // with what a conversion drops, the rest of a long list (%1), and the
        // heading of what using the library file %1 could not take in.
        kLibraryWillNotHold = 51940,
        kRelationsLeadingOutside = 51941,
        kRelationsDeletedElsewhere = 51942,
        kAndMoreRelations = 51943,
        kUsedLibraryReport = 51944,
        // Ids of our own: the heading of what opening the file %1 left out,
        // the heading of the members that opening the workspace %1 left out,
        // and the words of each member's line.
        kOpenedWithLoadReport = 52260,
        kWorkspaceOpenedWithout = 52261,
        kUnreadMemberLine = 52262,
        kUnreadMemberLibrary = 52263,
        kUnreadMemberModel = 52264,
        kUnreadMemberNameTaken = 52265,
        kUnreadMemberFileUnreadable = 52266,
        // Ids of our own: the private attributes of base classes (%1) that a
        // copy member of a derived class cannot reach.
        kCopyLeavesOutPrivateBaseAttributes = 52290,
        // Ids of our own: a class %1 whose kind (its stereotype, %3) the
        // code of the template's language %2 writes otherwise, and how; the
        // last one takes the template's own note (%4).
        kKindNoteOperations = 52460,
        kKindNoteAttributes = 52461,
        kKindNoteInitialValues = 52462,
        kKindNoteAsClass = 52463,
        kKindNoteUntyped = 52464,
        kKindNoteNoTemplateParameters = 52465,
        kKindNoteOther = 52466,
        // An id of our own: the enumerator "value" of the enumeration %1
        // was written value_, as the field of the values has its name.
        kKindNoteRenamedValue = 52600,
        // An id of our own: an enumerator of the enumeration %1 was written
        // with "_" after its name, as an enumeration before it in the same
        // namespace has one of that name.
        kKindNoteRenamedEnumerator = 52601,
        // Ids of our own: a typedef or macro class %1 that the language %2
        // cannot write, left out; enumerators of %1 written with a capital
        // first letter, as the language's constants begin.
        kKindNoteNoTypeAliases = 52602,
        kKindNoteNoMacros = 52603,
        kKindNoteRenamedConstant = 52604,
        // An id of our own: the template parameter %5 of the class %1, which
        // stands for a value, was left out of the language's (%2) type
        // parameters.
        kKindNoteValueTemplateParameter = 52610,
        // An id of our own: a sheet (%1, its title) about to close with its
        // document holds changes not applied.
        kSheetChangesNotApplied = 52400,
        // Ids of our own: a recent file that is gone (its path in the
        // details); a workspace member that could not be read, %1 its line;
        // the heading of the members found elsewhere than the workspace %1
        // said, and the line of each (kind, name, where found, path stored);
        // a link's file chosen on its sheet (%1).
        kRecentFileGone = 52500,
        kUnreadMemberQuestion = 52501,
        kMembersFoundElsewhere = 52502,
        kMemberFoundElsewhereLine = 52503,
        kLinkFileChosen = 52504,
        // Ids of our own: the folder of a new model or library is not there
        // (the folder in the details), and the files another running copy
        // holds, found at one opening (the heading and the line of each: the
        // file %1, the process %2 and host %3).
        kMakeMissingFolder = 52720,
        kOpenInAnotherCopyList = 52721,
        kOpenInAnotherCopyLine = 52722,
        // Ids of our own: Change To Custom package on a link whose library
        // (%1) could not be read; the lines of a deletion's question naming
        // what else it changes (%1 the names).
        kLinkUnreadStaysLink = 52541,
        kDeletionTakesRelations = 52542,
        kDeletionTakesDrawings = 52543,
        kDeletionTakesClassifier = 52544,
        // The member grid pages (attributes, operations, parameters) and
        // their generation commands.
        kMemberNameColumn = 51455,
        kMemberTypeColumn = 51456,
        kMemberVisibilityColumn = 51457,
        kMemberStaticColumn = 51458,
        kOperationNameColumn = 51459,
        kReturnTypeColumn = 51460,
        kOperationVisibilityColumn = 51461,
        kOperationStaticColumn = 51462,
        kInitialValueColumn = 51463,
        kVirtualColumn = 51464,
        kAbstractColumn = 51465,
        kInlineColumn = 119,
        kAttributeGridTab = 51466,
        kMethodGridTab = 51467,
        kParameterNameColumn = 51469,
        kParameterTypeColumn = 51470,
        kParameterValueColumn = 51471,
        kParameterGridTab = 51472,
        kAddAccessors = 51530,
        kAddSetors = 51531,
        kOverrideVirtualMethods = 51532,
        kAddMember = 51533,
        kGridAddPrompt = 32848,
        kGridCutPrompt = 32849,
        kGridCopyPrompt = 32850,
        kGridPastePrompt = 32851,
        kGridPropertiesPrompt = 32852,
        kGridDeletePrompt = 32853,
        kGridInsertPrompt = 32854,
        kAddDefaultConstructor = 32907,
        kAddDestructor = 32908,
        kAddCopyConstructor = 32909,
        kAddDuplicateOperation = 32910,
        // The template-parameter page and the state's action page; the last
        // is an id of our own: two actions given the same name.
        kTriggerEventColumn = 51526,
        kActionNameColumn = 51527,
        kActionCodeColumn = 51528,
        kActionNameRepeated = 51880,
        // The format sheet and its pages.
        kSymbolFormat = 51485,
        // The operation sheet and its implementation page.
        kOperationProperties = 51468,
        // The new package and new diagram commands; the last is an id of our
        // own: no free generated name was found for a new package.
        kLinkingLibraryReadOnly = 51558,
        kNoFreePackageName = 51859,
        // The Options sheet and its pages.
        kOptionsTitle = 51519,
        kSelectUmlElement = 123,
        kAppTitle = 0xE000,
        kIdleMessage = 0xE001,
    };

    // The translation context of the string table in a language catalog; the
    // source text of an entry is its id in decimal.
    static constexpr const char* kContext = "StringTable";

    // The text of the id in the active language; empty for an unknown id.
    static QString Text(int id);
    // The built-in English text.
    static QString BuiltIn(int id);
    // A properties window's title, "Class Properties -- Order": the kind's
    // name and the word "Properties" stand apart where both are written in
    // Latin letters, and together in a language that writes no spaces.
    static QString PropertiesCaption(const QString& kindName, const QString& name);
    // The title with "(Read only)" after it: set apart by blanks when
    // `spaced` and the language's brackets are ASCII ones.
    static QString ReadOnlyCaption(const QString& caption, bool spaced);
};
