/*
 * Answers requests for interface texts by number and builds window captions from them. Text() is
 * the usual way in: it offers the number to the installed translators first and falls back on
 * BuiltIn(), which reads the constant English table below. Both caption helpers fetch their words
 * through Text(), so a caption follows the interface language as a whole. Nothing is cached and
 * the table never changes, so an answer depends only on the number and on the translators
 * installed at the time of the call; strings handed out earlier keep their old language.
 */
#include "StringTable.h"

#include <QCoreApplication>

#include <utility>

namespace {

// One row of the English table: a number and the text shown when no translator answers for it. It
// is a plain aggregate of constants, which lets the whole table be constexpr and ready before any
// code runs.
struct Entry
{
    // BuiltIn() compares this number, and Text() uses the same number in decimal as the key it
    // gives to translators. Renumbering a constant therefore changes the key as well, and a
    // translator that knows the old number no longer answers for the text.
    int id;
    // Points to a string literal, which lives as long as the program, so nothing has to be freed.
    // The bytes are read as UTF-8; this matters for texts with characters outside ASCII, such as
    // the × between two page measures.
    const char* text;
};

// The order of rows matters only for a repeated id, where the first row wins. Equal words under
// different ids, such as the three "Attribute" rows, can be translated separately. Long texts are
// adjacent literals that the language joins without adding anything, so the blank at the end of a
// piece must stay. Markers such as %1 are returned unfilled. Where QString::arg() fills them, it
// takes the lowest number left first: "%1 (\"%3\"): %4" takes its values in the order 1, 3, 4. The
// grid prompts hold two parts with a line break between them.
constexpr Entry kEntries[] = {
    {StringTable::kEnumKind, "Enum"},
    {StringTable::kFunctionsKind, "Functions"},
    {StringTable::kMacroKind, "Macro"},
    {StringTable::kUnionKind, "Union"},
    {StringTable::kStructKind, "Struct"},
    {StringTable::kTypedefKind, "Typedef"},
    {StringTable::kClassTemplateKind, "Class Template"},
    {StringTable::kFunctionTemplateKind, "Function Template"},
    {StringTable::kModelKind, "Model"},
    {StringTable::kPackageKind, "Package"},
    {StringTable::kDiagramKind, "Diagram"},
    {StringTable::kActorKind, "Actor"},
    {StringTable::kUseCaseKind, "Use Case"},
    {StringTable::kClassKind, "Class"},
    {StringTable::kObjectKind, "Object"},
    {StringTable::kInterfaceKind, "Interface"},
    {StringTable::kStateKind, "State"},
    {StringTable::kActivityKind, "Activity"},
    {StringTable::kComponentKind, "Component"},
    {StringTable::kDeviceKind, "Device"},
    {StringTable::kNodeKind, "Node"},
    {StringTable::kNoteKind, "Note"},
    {StringTable::kSwimlaneKind, "Swimlane"},
    {StringTable::kDecisionKind, "Decision"},
    {StringTable::kAggregationKind, "Aggregation"},
    {StringTable::kAssociationKind, "Association"},
    {StringTable::kCompositionKind, "Composition"},
    {StringTable::kDependencyKind, "Dependency"},
    {StringTable::kGeneralizationKind, "Generalization"},
    {StringTable::kRealizationKind, "Realization"},
    {StringTable::kPropertiesWord, "Properties"},
    {StringTable::kStartStateKind, "Start state"},
    {StringTable::kEndStateKind, "End state"},
    {StringTable::kSynchronizationKind, "Synchronization"},
    {StringTable::kNodeConnectionKind, "Node connection"},
    {StringTable::kActorUseCaseAssociationKind, "Association between Actor and Use Case"},
    {StringTable::kNoteLineKind, "Line for note"},
    {StringTable::kMessageKind, "Message"},
    {StringTable::kTransitionKind, "Transition"},
    {StringTable::kLibraryLabel, "Library:"},
    {StringTable::kLibraryKind, "Library"},
    {StringTable::kGuidConflict, "GUID conflict,please change a GUID and try again"},
    {StringTable::kNoPropertyPages, "No property pages exist for this element."},
    {StringTable::kGuidMalformed, "The GUID must be written as { followed by 32 hexadecimal digits and }."},
    {StringTable::kSocketsFailed, "Windows sockets initialization failed."},
    {StringTable::kWorkspaceTab, "Workspace"},
    {StringTable::kModelNameColumn, "Model Name"},
    {StringTable::kModelPathColumn, "Model Path"},
    {StringTable::kWorkspaceNameColumn, "Workspace Name"},
    {StringTable::kWorkspacePathColumn, "Workspace Path"},
    {StringTable::kNameEmpty, "The name cannot be empty."},
    {StringTable::kDontShowAgain, "Don't show this dialog in the future"},
    {StringTable::kNameExists, "That name already exists"},
    {StringTable::kSameIconExists, "Same icon(s) already exist!"},
    {StringTable::kConfirmDelete, "Delete the selection from the model? This cannot be undone."},
    {StringTable::kConfirmCut,
     "Cut the selection? It leaves the model now, and its drawings leave the diagrams; Paste puts it back, with its "
     "members, in the package you paste it on."},
    {StringTable::kConfirmCutDrawings,
     "Cut the selection from this diagram? Only the drawings are taken out: the elements stay in the model."},
    {StringTable::kStartExists, "There are a Start in the Diagram already"},
    {StringTable::kConversionMayLoseData, "Convert may be lost information,do you want continue?"},
    {StringTable::kModelChanged, "The model \"%1\" has been changed. Do you want to save the changes?"},
    {StringTable::kLibraryChanged, "The library \"%1\" has been changed. Do you want to save the changes?"},
    {StringTable::kWorkspaceChanged, "The workspace \"%1\" has been changed. Do you want to save the changes?"},
    {StringTable::kFileNameEmpty, "file name can not be null"},
    {StringTable::kInvalidCharInFileName, "Invalid char in file name"},
    {StringTable::kInvalidFilePath, "Invalid file path"},
    {StringTable::kCannotDistinguishFile, "Zyvane can not distinguish this file!"},
    {StringTable::kSelectDirectory, "Please select the directory"},
    {StringTable::kInLinkingLibrary, "The content is in a linking library"},
    {StringTable::kReadingModel, "Reading the model, please wait..."},
    {StringTable::kReadingLibrary, "Reading the library, please wait..."},
    {StringTable::kReadingWorkspace, "Reading the workspace, please wait..."},
    {StringTable::kSavingModel, "Saving the model, please wait..."},
    {StringTable::kSavingLibrary, "Saving the library, please wait..."},
    {StringTable::kSavingWorkspace, "Saving the workspace, please wait..."},
    {StringTable::kGeneratingCode, "Generating code, please wait..."},
    {StringTable::kModelNameExists,
     "the model of same name as this name already exist in current workspace,please close the model in the "
     "workspace first and then open this model!"},
    {StringTable::kLibraryNameExists,
     "the library of same name as this name already exist in current workspace,please close the library in the "
     "workspace first and then open this library!"},
    {StringTable::kFileExistsOverwrite, "The file already exist,do you want to overwrite it?"},
    {StringTable::kFileDoesNotExist, "The file do not exist!"},
    {StringTable::kReadOnly, "Read only"},
    {StringTable::kCaptionSeparator, " -- "},
    {StringTable::kBracketed, "(%1)"},
    {StringTable::kVersionLine, "Version %1"},
    {StringTable::kCannotPasteOnLibrary, "The content of Clipboard can not paste on a library!"},
    {StringTable::kRelationsCannotFollow,
     "These relations of the cut element cannot follow it here, because their other end is not in this model; "
     "they are left out:\n%1"},
    {StringTable::kCannotCutContent,
     "A package or diagram that has content cannot be cut: Paste would bring back its name only, and its content "
     "would be lost. Nothing was cut. Cut and paste its elements one by one instead."},
    {StringTable::kCopyHasNameOnly,
     "Only the name of the package or diagram was copied: its content was not. The original keeps its content."},
    {StringTable::kInstancesCannotFollow,
     "These objects and states of the cut element cannot take it back as their classifier here, because they are "
     "not in this model; they stay without a classifier, and the objects without their attribute values:\n%1"},
    {StringTable::kNoAuthorityToWrite,
     "you have no authority to write this folder.\nplease contact Administrator  to get the authority."},
    {StringTable::kMessagesOnObjectLink,
     "Messages run along this link. Delete those messages first, then the link."},
    {StringTable::kObjectNameHasColon,
     "An object's name cannot hold \":\": the part after it names the object's classifier, which is chosen on "
     "the object's properties sheet."},
    {StringTable::kNameHoldsSlash,
     "The name \"%1\" holds \"/\", which a file name cannot hold: the file would be made in another folder. "
     "Nothing was created. Choose a name without \"/\"."},
    {StringTable::kNewNameHoldsSlash,
     "The new library or model would be named \"%1\", and a model or library name cannot hold \"/\", which a "
     "file name cannot hold. Nothing was written. Rename it without \"/\" first."},
    {StringTable::kFolderDoesNotExist, "The folder \"%1\" does not exist. Nothing was saved."},
    {StringTable::kHelpNotOpened, "No program could be found to show the help. The help file is \"%1\"."},
    {StringTable::kHomePageNotOpened,
     "No program could be found to show the home page. Its address is \"%1\"."},
    {StringTable::kConfirmRemoveDrawings,
     "Remove the selection from this diagram? Only the drawings go: the elements stay in the model. This cannot "
     "be undone."},
    {StringTable::kFileIsReadOnly,
     "\"%1\" is read-only, so it was not replaced. Nothing was saved: the changes are still open. Use Save As to "
     "save them under another name."},
    {StringTable::kFolderGoneChooseAnother,
     "The folder \"%1\" no longer exists, so the file cannot be saved there. Choose another place."},
    {StringTable::kFolderNotWritableChooseAnother,
     "The folder \"%1\" cannot be written, so the file cannot be saved there. Choose another place."},
    {StringTable::kWriteFailed,
     "\"%1\" could not be written. Nothing was saved: the changes are still open, and the file on disk is as it "
     "was."},
    {StringTable::kWriteFailedBecause,
     "\"%1\" could not be written: %2. Nothing was saved: the changes are still open, and the file on disk is as "
     "it was."},
    {StringTable::kChangedOnDisk,
     "\"%1\" was changed on disk after it was opened or last saved here, perhaps by another copy of Zyvane. "
     "Overwrite it with this version (the other changes are lost), save this version under another name, or "
     "cancel?"},
    {StringTable::kOpenInAnotherCopy,
     "\"%1\" is open in another copy of Zyvane (process %2 on %3). When both copies save it, one copy's changes "
     "replace the other's: close it there first, or save your work here under another name with Save As."},
    {StringTable::kTargetIsOpenModel,
     "\"%1\" is the file of the open model \"%2\". Nothing was saved: saving over it would destroy that model's "
     "saved work. Choose another file name."},
    {StringTable::kTargetIsOpenLibrary,
     "\"%1\" is the file of the open library \"%2\". Nothing was saved: saving over it would destroy that "
     "library's saved work. Choose another file name."},
    {StringTable::kTargetIsOpenWorkspace,
     "\"%1\" is the file of the open workspace \"%2\". Nothing was saved: saving over it would destroy that "
     "workspace's list of models and libraries. Choose another file name."},
    {StringTable::kTargetIsLinkedLibrary,
     "\"%1\" is the file of the library \"%2\", which the open \"%3\" links. Nothing was saved: saving over it "
     "would destroy that library's saved work. Choose another file name."},
    {StringTable::kOverwriteHeldElsewhere,
     "\"%1\" is open in another copy of Zyvane (process %2 on %3). Saving here replaces what that copy has saved "
     "in it, and that copy's next save replaces yours. Overwrite it, or cancel and save nothing?"},
    // General pages of classes and diagrams, and the all-attributes dialog.
    {StringTable::kAttributeTab, "Attribute"},
    {StringTable::kTemplateParametersTab, "Template Parameters"},
    {StringTable::kVariantTab, "Variant"},
    {StringTable::kMethodTab, "Method"},
    {StringTable::kUseCaseDiagramName, "Use Case Diagram"},
    {StringTable::kClassDiagramName, "Class Diagram"},
    {StringTable::kObjectDiagramName, "Object Diagram"},
    {StringTable::kStatechartDiagramName, "Statechart Diagram"},
    {StringTable::kActivityDiagramName, "Activity Diagram"},
    {StringTable::kSequenceDiagramName, "Sequence Diagram"},
    {StringTable::kCollaboratoryDiagramName, "Collaboratory Diagram"},
    {StringTable::kComponentDiagramName, "Component Diagram"},
    {StringTable::kDeploymentDiagramName, "Deployment Diagram"},
    {StringTable::kCheckColumn, " "},
    {StringTable::kClassColumn, "Class"},
    {StringTable::kAttributeColumn, "Attribute"},
    {StringTable::kDataTypeColumn, "DataType"},
    {StringTable::kValueColumn, "Value"},
    {StringTable::kValueOutOfRange, "Please enter an integer between %1 and %2."},
    // The synchronization General page.
    {StringTable::kEnterInteger, "Please enter an integer."},
    // The model, package and library General pages and the code language
    // windows.
    {StringTable::kEditCurrentLanguage, "Edit current Language"},
    {StringTable::kAppTitle, "Zyvane"},
    {StringTable::kIdleMessage, "Ready"},
    {StringTable::kMethodNameColumn, "Method Name"},
    {StringTable::kReturnValueColumn, "Return Value"},
    {StringTable::kParametersListColumn, "Parameters list"},
    {StringTable::kDescriptionColumn, "Description"},
    {StringTable::kDirectionColumn, "Direction"},
    {StringTable::kLinkElementColumn, "Link Element"},
    {StringTable::kRelationColumn, "Relation"},
    // The object, relation and message pages and the classifier picker.
    {StringTable::kConfirmClassifierChange, "Do you want to change the classifier of this object?"},
    // The code-generation commands, the code folder sheet and the result
    // list.
    {StringTable::kGenerateCodeSettings, "Setting for generate code"},
    {StringTable::kFilesListColumn, "Files list"},
    {StringTable::kNoLanguageTemplate, "Can not find the language define file for the language your model using!"},
    {StringTable::kNoLanguageTemplateHelp,
     "The code language of \"%1\" is set to \"%2\", and no code template has that name. Choose its language "
     "with %3, then generate again."},
    // Graphs outside a diagram's page, before it is printed or exported.
    {StringTable::kPrintCutsGraphs,
     "Some graphs of this diagram lie outside its page and will not be printed.\nPrint the page as it is?"},
    {StringTable::kPreviewCutsGraphs,
     "Some graphs of this diagram lie outside its page and will not be printed.\nShow the preview of the page as it "
     "is?"},
    {StringTable::kBitmapTakesInGraphs,
     "Some graphs of this diagram lie outside its page. The bitmap takes them in and is larger than the page.\n"
     "Save it?"},
    {StringTable::kSaveDropsUnreadParts,
     "This file holds parts that this version of Zyvane could not read when it was opened (written by a newer "
     "version). Saving writes the file without them. Save anyway?"},
    {StringTable::kPaperIsTheDiagramsPage,
     "The paper is the diagram's page, %1 × %2 mm, in the orientation its size gives. Set the page size on the "
     "diagram's General page (%3)."},
    {StringTable::kPageSizeTakingInTheDrawing,
     "The page is %1 × %2 mm; the drawing reaches %3 × %4 mm. To make every graph part of the page, set at least "
     "that page size on the diagram's General page (%5)."},
    {StringTable::kGraphsBeforeThePage,
     "Graphs above or left of the page lie outside any page size: move them onto the page."},
    {StringTable::kSelectFileFirst, "Please select a file first."},
    {StringTable::kEditorInvalid, "The editor may be invalid. Please set editor first."},
    {StringTable::kTemplateUnreadable, "The template file \"%1\" could not be read. Nothing was generated."},
    {StringTable::kGenerationIncomplete,
     "Not every file could be written. The Result List names the files written and what went wrong."},
    {StringTable::kNothingToGenerate,
     "The template \"%1\" has nothing to generate for this element. Nothing was generated."},
    {StringTable::kReasonColumn, "Not written in full"},
    {StringTable::kEditorNotExecutable, "\"%1\" is not a program that can be started. It is kept as the editor."},
    {StringTable::kLeftOutOperator,
     "%1: the operation \"%2\" was left out: %3 code cannot declare this operator. The model keeps it."},
    {StringTable::kLeftOutDestructor,
     "%1: the operation \"%2\" was left out: %3 code has no destructor. The model keeps it."},
    {StringTable::kLeftOutReferenceType,
     "%1: the operation \"%2\" was left out: its types are C++ references, which %3 does not have. The model "
     "keeps it."},
    {StringTable::kLeftOutSpecialMember,
     "%1: the operation \"%2\" was left out: it is a special member of another language and has no result "
     "type, which %3 code needs. The model keeps it."},
    {StringTable::kLeftOutCopyByValue,
     "%1: the operation \"%2\" was left out: a %3 constructor cannot take its own class by value. The model "
     "keeps it."},
    {StringTable::kLeftOutTypedConstructor,
     "%1: the operation \"%2\" was left out: it is a constructor as C++, Java and C# write it, and %3 code makes "
     "its own. The model keeps it."},
    // The library commands and the using-library dialog.
    {StringTable::kSaveAsMayLoseData, "A library cannot hold everything that is here. Do you want to continue?"},
    {StringTable::kCurrentModelLabel, "Current Model"},
    {StringTable::kCurrentLibraryLabel, "Current Library"},
    {StringTable::kLibraryLanguageDiffers,
     "The library \"%1\" was not used: its language \"%2\" is different from the current language \"%3\"."},
    {StringTable::kGuidAlreadyExists, "The library \"%1\" was not used: it, or a part of it, is already in \"%2\"."},
    {StringTable::kNameAlreadyExists, "The name already exist!"},
    {StringTable::kLibraryWillNotHold, "The library will not hold:"},
    {StringTable::kRelationsLeadingOutside,
     "Relations whose other end lies outside \"%1\" (the library file keeps them, but shows them only in a model "
     "that holds that end):"},
    {StringTable::kRelationsDeletedElsewhere,
     "Relations of other packages that end at what is removed (deleted with it):"},
    {StringTable::kAndMoreRelations, "... and %1 more."},
    {StringTable::kUsedLibraryReport, "The library \"%1\" was used, but not everything in it could be taken in:"},
    {StringTable::kOpenedWithLoadReport, "\"%1\" was opened, but not everything in it could be read:"},
    {StringTable::kWorkspaceOpenedWithout, "The workspace \"%1\" was opened without these members:"},
    {StringTable::kUnreadMemberLine, "%1 \"%2\" (%3): %4"},
    {StringTable::kUnreadMemberLibrary, "library"},
    {StringTable::kUnreadMemberModel, "model"},
    {StringTable::kUnreadMemberNameTaken, "a member of that name is already open"},
    {StringTable::kUnreadMemberFileUnreadable, "the file could not be read"},
    {StringTable::kRecentFileGone,
     "This file is not there any more: it was moved, renamed or deleted. Remove it from the list?"},
    {StringTable::kUnreadMemberQuestion,
     "%1\n\nFind its file, keep it in the workspace file as it is, or remove it from the workspace?"},
    {StringTable::kMembersFoundElsewhere,
     "The workspace \"%1\" was not where its members were stored; they were read from where they lie beside "
     "it, and saving the workspace stores these places:"},
    {StringTable::kMemberFoundElsewhereLine, "%1 \"%2\": %3 (stored as %4)"},
    {StringTable::kMakeMissingFolder, "This folder is not there. Make it for the new file?"},
    {StringTable::kOpenInAnotherCopyList,
     "These files are open in another copy of Zyvane. When both copies save one, one copy's changes replace the "
     "other's: close them there first, or save your work here under other names with Save As."},
    {StringTable::kOpenInAnotherCopyLine, "\"%1\" (process %2 on %3)"},
    {StringTable::kLinkFileChosen,
     "The link now names \"%1\". Save the model and open it again to read the library from there."},
    {StringTable::kLinkUnreadStaysLink,
     "The library \"%1\" could not be read: the model holds nothing of its contents to keep as a package of its "
     "own, so the link stays. Point the link at the library's file with Browse... on its sheet, save the model and "
     "open it again, then change it to a package."},
    {StringTable::kDeletionTakesRelations, "These relations are deleted with it: %1"},
    {StringTable::kDeletionTakesDrawings, "Its drawings are taken off these diagrams: %1"},
    {StringTable::kDeletionTakesClassifier, "These objects and states lose their classifier: %1"},
    {StringTable::kCopyLeavesOutPrivateBaseAttributes,
     "The copy does not copy these attributes of the base classes, which are private there without a getter and a "
     "setter: %1. Make them protected, or add their accessors, and add the copy again."},
    {StringTable::kKindNoteOperations,
     "%1 (\"%3\"): its operations were not written: %2 code gives this kind none. The model keeps them."},
    {StringTable::kKindNoteAttributes,
     "%1 (\"%3\"): its attributes were not written: %2 code gives this kind none. The model keeps them."},
    {StringTable::kKindNoteInitialValues,
     "%1 (\"%3\"): the initial values of its members were not written: %2 code does not take them here. The "
     "model keeps them."},
    {StringTable::kKindNoteAsClass, "%1 (\"%3\"): the %2 template writes this kind as a class, with its members."},
    {StringTable::kKindNoteUntyped,
     "%1 (\"%3\"): the members without a type were not written: %2 code needs one. The model keeps them."},
    {StringTable::kKindNoteNoTemplateParameters,
     "%1 (\"%3\"): it has no template parameters, so it was written as a plain class."},
    {StringTable::kKindNoteOther, "%1 (\"%3\"): %4"},
    {StringTable::kKindNoteRenamedValue,
     "%1 (\"%3\"): its enumerator value was written value_: in %2 code the enumeration keeps the values in a field "
     "of that name."},
    {StringTable::kKindNoteRenamedEnumerator,
     "%1 (\"%3\"): an enumerator was written with \"_\" after its name: in %2 code an enumeration declared "
     "before it in the same namespace has an enumerator of that name."},
    {StringTable::kKindNoteNoTypeAliases,
     "%1 (\"%3\"): not written: %2 has no type aliases, so a member typed with one of its names needs the aliased "
     "type instead. The model keeps it."},
    {StringTable::kKindNoteNoMacros, "%1 (\"%3\"): not written: %2 has no preprocessor macros. The model keeps it."},
    {StringTable::kKindNoteRenamedConstant,
     "%1 (\"%3\"): an enumerator not beginning with a capital was written beginning with one (value as Value), or "
     "with C in front where its first letter has no capital: in %2 code a constant begins with a capital."},
    {StringTable::kKindNoteValueTemplateParameter,
     "%1 (\"%3\"): its template parameter %5 was not written: a type parameter of %2 stands for a type, not a "
     "value. The model keeps it."},
    {StringTable::kSheetChangesNotApplied,
     "The sheet \"%1\" holds changes that were not applied. Do you want to apply them before it closes?"},
    // The member grid pages (attributes, operations, parameters) and their
    // generation commands.
    {StringTable::kMemberNameColumn, "Name"},
    {StringTable::kMemberTypeColumn, "Type"},
    {StringTable::kMemberVisibilityColumn, "Visibility"},
    {StringTable::kMemberStaticColumn, "Static"},
    {StringTable::kOperationNameColumn, "Name"},
    {StringTable::kReturnTypeColumn, "Return Type"},
    {StringTable::kOperationVisibilityColumn, "Visibility"},
    {StringTable::kOperationStaticColumn, "Static"},
    {StringTable::kInitialValueColumn, "Initial Value"},
    {StringTable::kVirtualColumn, "Virtual"},
    {StringTable::kAbstractColumn, "Abstract"},
    {StringTable::kInlineColumn, "inline"},
    {StringTable::kAttributeGridTab, "Attribute"},
    {StringTable::kMethodGridTab, "Method"},
    {StringTable::kParameterNameColumn, "Name"},
    {StringTable::kParameterTypeColumn, "Data Type"},
    {StringTable::kParameterValueColumn, "Initial Value"},
    {StringTable::kParameterGridTab, "Parameter"},
    {StringTable::kAddAccessors, "Add accessors"},
    {StringTable::kAddSetors, "Add setters"},
    {StringTable::kOverrideVirtualMethods, "Override virtual methods..."},
    {StringTable::kAddMember, "Add ..."},
    {StringTable::kGridAddPrompt, "Add\nAdd"},
    {StringTable::kGridCutPrompt, "Cuts the selection and copies it to the Clipboard\nCut"},
    {StringTable::kGridCopyPrompt, "Copies the selection to the Clipboard\nCopy"},
    {StringTable::kGridPastePrompt, "Inserts Clipboard contents\nPaste"},
    {StringTable::kGridPropertiesPrompt, "Properties of the selection\nProperties"},
    {StringTable::kGridDeletePrompt, "Delete the selection\nDelete"},
    {StringTable::kGridInsertPrompt, "Insert before current record\nInsert"},
    {StringTable::kAddDefaultConstructor, "Add Default Constructor"},
    {StringTable::kAddDestructor, "Add Destructor"},
    {StringTable::kAddCopyConstructor, "Add Copy Constructor"},
    {StringTable::kAddDuplicateOperation, "Add Duplicate Operation"},
    // The template-parameter page and the state's action page.
    {StringTable::kTriggerEventColumn, "Trigger Event"},
    {StringTable::kActionNameColumn, "Name"},
    {StringTable::kActionCodeColumn, "Code"},
    {StringTable::kActionNameRepeated, "Two actions have the same name. Please give each action a name of its own."},
    // The format sheet and its pages.
    {StringTable::kSymbolFormat, "Symbol Format"},
    // The operation sheet and its implementation page.
    {StringTable::kOperationProperties, "Operation Properties"},
    // The new package and new diagram commands.
    {StringTable::kLinkingLibraryReadOnly, "The linking library can not be modified"},
    {StringTable::kNoFreePackageName, "No free name was found for a new package. Nothing was added."},
    // The Options sheet and its pages.
    {StringTable::kOptionsTitle, "Options"},
    {StringTable::kSelectUmlElement, "Please select a UML element!"},
};

} // namespace

// Returns the English text for `id` without asking any translator, whatever the interface language
// is. Text() calls it as its last resort. A number without a row gives a null QString, not an
// error, so a constant added without a row in the table shows up as a blank text wherever it is
// used and no translator knows it.
QString StringTable::BuiltIn(int id)
{
    // A plain search from the top: the ids need not be sorted or without gaps, and a new row may
    // go into whichever group suits it. The search ends at the first match, so a second row with
    // the same id would never be reached, and nothing here would report it.
    for (const Entry& entry : kEntries)
        if (entry.id == id)
            return QString::fromUtf8(entry.text);
    // The null string also counts as empty and adds nothing when joined to other text.
    // PropertiesCaption() relies on being able to test for that before it looks at single
    // characters.
    return QString();
}

// Builds the caption of a properties window from the kind, the word for properties, the separator
// and the element's name. With the built-in texts, "Class" and "Order" give "Class Properties --
// Order". The kind name is used as passed, so the caller supplies it already in the interface
// language. The name is joined on and never goes through arg(), so a name that contains "%1" is
// shown as it is. An empty name leaves the separator at the end: "Class Properties -- ".
QString StringTable::PropertiesCaption(const QString& kindName, const QString& name)
{
    // Fetched once and kept, because its first character decides the spacing below and the word
    // itself goes into the caption. Both uses must see the same text.
    const QString word = Text(kPropertiesWord);
    // True for letters and digits below U+0250, which takes in ASCII and the accented letters up
    // to the end of Latin Extended-B, such as é or ß. Chinese and Japanese characters lie above
    // that limit and give false, as do Greek and Cyrillic letters. Blanks and punctuation give
    // false too, because they are neither letters nor digits. The test sees one UTF-16 unit at a
    // time, so half of a surrogate pair also gives false.
    const auto latin = [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x0250; };
    // A blank is needed only where two such characters would meet: the "s" of "Class" and the "P"
    // of "Properties" give true. If either side is a Chinese character, the parts are joined
    // directly, and a kind name that already ends in a blank does not get a second one. The two
    // isEmpty() tests must come first, since back() and front() may not be called on an empty
    // string; && stops before them.
    const bool apart = !kindName.isEmpty() && !word.isEmpty() && latin(kindName.back()) && latin(word.front());
    // Only the blank between kind and word is decided here. Those around the dashes belong to the
    // separator text itself, " -- " in the table, so a translation of the separator must bring its
    // own. An empty kind name gives "Properties -- Order", without a leading blank.
    return kindName + (apart ? QStringLiteral(" ") : QString()) + word + Text(kCaptionSeparator) + name;
}

// Adds the read-only mark to a finished caption. With the built-in texts, "Order" becomes
// "Order(Read only)" when `spaced` is false and "Order (Read only) " when it is true, with a blank
// on both sides of the mark. The caption is not examined, so calling this on its own result adds
// the mark a second time.
QString StringTable::ReadOnlyCaption(const QString& caption, bool spaced)
{
    // The brackets and the words are two separate texts, so a translation can change the shape of
    // the brackets without touching the words. The bracket text must keep its %1, since arg() has
    // nowhere else to put the words. The caption stays out of arg(), so a "%1" inside it is left
    // alone.
    const QString mark = Text(kBracketed).arg(Text(kReadOnly));
    // Blanks are added only around a mark that opens with the ASCII bracket. A translation may use
    // the full-width bracket （ instead, which is a different character and carries its own space
    // in the glyph; such a mark is joined on directly even when `spaced` is true. The test looks
    // at the translated mark, not at the language, so no list of languages has to be kept.
    if (spaced && mark.startsWith(u'('))
        return caption + u' ' + mark + u' ';
    // Reached without `spaced`, and also with it when the mark opens with something other than
    // "(". In both cases nothing is put between caption and mark, and nothing follows the mark.
    return caption + mark;
}

// Returns the text for `id` in the interface language, or the English one if no translator has it.
// The number serves as the source text of the lookup, so correcting the English wording in the
// table does not cut a text off from its translation. The translators are asked again on each
// call, so a newly installed one takes effect from the next call on. Markers such as %1 come back
// unfilled, for the caller to replace. An unknown id gives a null string.
QString StringTable::Text(int id)
{
    // The decimal form of the number, so 57 is looked up as "57". It is kept in a variable because
    // translate() takes a bare pointer, which must stay valid during the call, and because the
    // same bytes are needed for the comparison that follows.
    const QByteArray key = QByteArray::number(id);
    // The context keeps these numeric keys apart from texts that are looked up by their English
    // wording under other contexts. A translator that answers with an empty string that is not
    // null still counts as having answered: the result differs from the key, so that empty text is
    // returned and not the English one.
    const QString translated = QCoreApplication::translate(kContext, key.constData());
    // translate() hands the source text back when no translator knows it.
    if (translated != QLatin1String(key))
        return translated;
    // Without this step the user would see the bare number, since that is what came back from the
    // lookup. A translation that consists of exactly the same digits as its key cannot be told
    // from a missing one and also ends up here.
    return BuiltIn(id);
}
