// The Simplified Chinese interface language. The translations are plain data:
// each entry names the English source (a string id or a menu text) and its
// Chinese text, so that a text added to the program without a translation
// here is caught by the tests rather than shown in English.

#include "ZyLanguageExports.h"

extern "C" {

__attribute__((visibility("default"))) const char16_t* GetZyvaneLanguageNameW()
{
    return u"简体中文";
}

__attribute__((visibility("default"))) int GetZyvaneLanguageVersion()
{
    return ZY_LANGUAGE_VERSION;
}

__attribute__((visibility("default"))) const ZyLanguageCatalogEntry* GetZyvaneLanguageCatalog()
{
    // Menu texts keep their access key as "(&X)" after the Chinese text, the
    // usual form where the text itself has no Latin letter to underline.
    static const ZyLanguageCatalogEntry entries[] = {
        // Qt's own dialogs, numbers and dates follow this locale.
        {"Language", "Locale", "zh_CN"},
        // The string table: the source is the string id in decimal.
        {"StringTable", "109", "枚举"}, // Enum
        {"StringTable", "113", "函数"}, // Functions
        {"StringTable", "114", "宏"}, // Macro
        {"StringTable", "115", "联合"}, // Union
        {"StringTable", "116", "结构"}, // Struct
        {"StringTable", "117", "类型定义"}, // Typedef
        {"StringTable", "120", "类模板"}, // Class Template
        {"StringTable", "121", "函数模板"}, // Function Template
        {"StringTable", "51486", "模型"}, // Model
        {"StringTable", "51487", "包"}, // Package
        {"StringTable", "51488", "图"}, // Diagram
        {"StringTable", "51489", "参与者"}, // Actor
        {"StringTable", "51490", "用例"}, // Use Case
        {"StringTable", "51491", "类"}, // Class
        {"StringTable", "51492", "对象"}, // Object
        {"StringTable", "51493", "接口"}, // Interface
        {"StringTable", "51494", "状态"}, // State
        {"StringTable", "51495", "活动"}, // Activity
        {"StringTable", "51496", "构件"}, // Component
        {"StringTable", "51497", "设备"}, // Device
        {"StringTable", "51498", "节点"}, // Node
        {"StringTable", "51499", "注释"}, // Note
        {"StringTable", "51500", "泳道"}, // Swimlane
        {"StringTable", "51501", "判定"}, // Decision
        {"StringTable", "51503", "聚合"}, // Aggregation
        {"StringTable", "51504", "关联"}, // Association
        {"StringTable", "51505", "组合"}, // Composition
        {"StringTable", "51506", "依赖"}, // Dependency
        {"StringTable", "51507", "泛化"}, // Generalization
        {"StringTable", "51508", "实现"}, // Realization
        {"StringTable", "51509", "属性"}, // Properties
        {"StringTable", "51510", "初始状态"}, // Start state
        {"StringTable", "51511", "结束状态"}, // End state
        {"StringTable", "51512", "同步"}, // Synchronization
        {"StringTable", "51513", "节点连接"}, // Node connection
        {"StringTable", "51514", "参与者与用例之间的关联"}, // Association between Actor and Use Case
        {"StringTable", "51515", "注释连线"}, // Line for note
        {"StringTable", "51517", "消息"}, // Message
        {"StringTable", "51518", "转移"}, // Transition
        {"StringTable", "51541", "库："}, // Library:
        {"StringTable", "51542", "库"}, // Library
        {"StringTable", "51572", "GUID冲突，请更换GUID后重试"}, // GUID conflict,please change a GUID and try again
        {"StringTable", "51468", "操作属性"}, // Operation Properties
        {"StringTable", "51558", "链接的库不能修改"}, // The linking library can not be modified
        {"StringTable", "51859", "找不到新包可用的名称，未添加任何内容。"}, // No free name was found for a new package. Nothing was added.
        {"StringTable", "51519", "选项"}, // Options
        {"StringTable", "123", "请选择一个UML元素！"}, // Please select a UML element!
        {"StringTable", "51995", "此元素没有属性页。"}, // No property pages exist for this element.
        {"StringTable", "51994", "GUID必须写成 { 加32个十六进制数字再加 } 的形式。"}, // The GUID must be written as { followed by 32 hexadecimal digits and }.
        {"StringTable", "104", "Windows套接字初始化失败。"}, // Windows sockets initialization failed.
        {"StringTable", "51449", "工作区"}, // Workspace
        {"StringTable", "51450", "模型名称"}, // Model Name
        {"StringTable", "51451", "模型路径"}, // Model Path
        {"StringTable", "51452", "工作区名称"}, // Workspace Name
        {"StringTable", "51453", "工作区路径"}, // Workspace Path
        {"StringTable", "51473", "名称不能为空"}, // The name cannot be empty.
        {"StringTable", "51524", "以后不再显示此对话框"}, // Don't show this dialog in the future
        {"StringTable", "51475", "该名称已经存在"}, // That name already exists
        {"StringTable", "51516", "相同的图标已经存在！"}, // Same icon(s) already exist!
        {"StringTable", "51522", "从模型中删除所选内容吗？此操作无法撤消。"}, // Delete the selection from the model? This cannot be undone.
        {"StringTable", "51523", "剪切所选内容吗？它现在离开模型，其图形也离开各图；粘贴会把它连同成员放回粘贴到的包中。"}, // Cut the selection? It leaves the model now, and its drawings leave the diagrams; Paste puts it back, with its members, in the package you paste it on.
        {"StringTable", "51981", "从此图中剪切所选内容吗？只取出图形：元素仍保留在模型中。"}, // Cut the selection from this diagram? Only the drawings are taken out: the elements stay in the model.
        {"StringTable", "52140", "名称“%1”包含“/”，而文件名不能包含它：文件会建在另一个文件夹中。没有创建任何内容。请选择不含“/”的名称。"}, // The name "%1" holds "/", which a file name cannot hold: the file would be made in another folder. Nothing was created. Choose a name without "/".
        {"StringTable", "52141", "新的库或模型将命名为“%1”，而模型或库的名称不能包含文件名不能包含的“/”。没有写入任何内容。请先将其重命名为不含“/”的名称。"}, // The new library or model would be named "%1", and a model or library name cannot hold "/", which a file name cannot hold. Nothing was written. Rename it without "/" first.
        {"StringTable", "51982", "找不到可以显示主页的程序。主页地址是“%1”。"}, // No program could be found to show the home page. Its address is "%1".
        {"StringTable", "51529", "图中已经有一个初始状态"}, // There are a Start in the Diagram already
        {"StringTable", "51543", "转换可能会丢失信息，是否继续？"}, // Convert may be lost information,do you want continue?
        {"StringTable", "51547", "模型“%1”已被修改。是否保存修改？"}, // The model "%1" has been changed. Do you want to save the changes?
        {"StringTable", "51548", "库“%1”已被修改。是否保存修改？"}, // The library "%1" has been changed. Do you want to save the changes?
        {"StringTable", "51549", "工作区“%1”已被修改。是否保存修改？"}, // The workspace "%1" has been changed. Do you want to save the changes?
        {"StringTable", "51550", "文件名不能为空"}, // file name can not be null
        {"StringTable", "51551", "文件名中有无效字符"}, // Invalid char in file name
        {"StringTable", "51552", "无效的文件路径"}, // Invalid file path
        {"StringTable", "51553", "Zyvane无法识别此文件！"}, // Zyvane can not distinguish this file!
        {"StringTable", "51557", "请选择目录"}, // Please select the directory
        {"StringTable", "51559", "该内容位于链接库中"}, // The content is in a linking library
        {"StringTable", "51562", "正在读取模型，请稍候..."}, // Reading the model, please wait...
        {"StringTable", "51563", "正在读取库，请稍候..."}, // Reading the library, please wait...
        {"StringTable", "51564", "正在读取工作区，请稍候..."}, // Reading the workspace, please wait...
        {"StringTable", "51928", "正在保存模型，请稍候..."}, // Saving the model, please wait...
        {"StringTable", "51927", "正在保存库，请稍候..."}, // Saving the library, please wait...
        {"StringTable", "51926", "正在保存工作区，请稍候..."}, // Saving the workspace, please wait...
        {"StringTable", "51925", "正在生成代码，请稍候..."}, // Generating code, please wait...
        {"StringTable", "51565", "当前工作区中已经存在同名的模型，请先在工作区中关闭该模型，然后再打开此模型！"}, // the model of same name as this name already exist in current workspace,please close the model in the workspace first and then open this model!
        {"StringTable", "51566", "当前工作区中已经存在同名的库，请先在工作区中关闭该库，然后再打开此库！"}, // the library of same name as this name already exist in current workspace,please close the library in the workspace first and then open this library!
        {"StringTable", "51568", "文件已经存在，是否覆盖？"}, // The file already exist,do you want to overwrite it?
        {"StringTable", "51569", "文件不存在！"}, // The file do not exist!
        {"StringTable", "51570", "只读"}, // Read only
        {"StringTable", "52680", "——"}, // " -- " between a window's kind and name
        {"StringTable", "52681", "（%1）"}, // (%1)
        {"StringTable", "52682", "版本 %1"}, // Version %1
        {"StringTable", "51571", "剪贴板中的内容不能粘贴到库中！"}, // The content of Clipboard can not paste on a library!
        {"StringTable", "51961", "被剪切元素的以下关系无法随它粘贴到这里，因为关系的另一端不在此模型中；这些关系将被舍弃：\n%1"}, // These relations of the cut element cannot follow it here, because their other end is not in this model; they are left out:\n%1
        {"StringTable", "51962", "被剪切元素的以下对象和状态不在此模型中，无法在这里重新以它为类元；它们将没有类元，对象也没有属性值：\n%1"}, // These objects and states of the cut element cannot take it back as their classifier here, because they are not in this model; they stay without a classifier, and the objects without their attribute values:\n%1
        {"StringTable", "51963", "有内容的包或图不能剪切：粘贴只会带回它的名称，其内容将会丢失。没有剪切任何内容。请逐个剪切并粘贴其中的元素。"}, // A package or diagram that has content cannot be cut: Paste would bring back its name only, and its content would be lost. Nothing was cut. Cut and paste its elements one by one instead.
        {"StringTable", "51964", "只复制了包或图的名称，没有复制其内容。原来的包或图仍保留其内容。"}, // Only the name of the package or diagram was copied: its content was not. The original keeps its content.
        {"StringTable", "59400", "您没有写入此文件夹的权限。\n请与管理员联系以获得权限。"}, // you have no authority to write this folder.\nplease contact Administrator  to get the authority.
        {"StringTable", "51998", "因为有消息依附于该对象，请先清除依附的消息后再删除此对象"}, // Messages run along this link. Delete those messages first, then the link.
        {"StringTable", "51979", "对象的名称不能包含“:”：它后面的部分是对象的类元，类元在对象的属性页中选择。"}, // An object's name cannot hold ":": the part after it names the object's classifier, which is chosen on the object's properties sheet.
        {"StringTable", "51997", "文件夹“%1”不存在。没有保存任何内容。"}, // The folder "%1" does not exist. Nothing was saved.
        {"StringTable", "51996", "找不到可以显示帮助的程序。帮助文件是“%1”。"}, // No program could be found to show the help. The help file is "%1".
        {"StringTable", "51980", "从此图中移除所选内容吗？只移除图形：元素仍保留在模型中。此操作无法撤消。"}, // Remove the selection from this diagram? Only the drawings go: the elements stay in the model. This cannot be undone.
        {"StringTable", "51935", "“%1”是只读的，因此没有被替换。没有保存任何内容：更改仍然保留。请使用“另存为”以其他名称保存。"}, // "%1" is read-only, so it was not replaced. Nothing was saved: the changes are still open. Use Save As to save them under another name.
        {"StringTable", "51934", "文件夹“%1”已不存在，无法保存到那里。请选择其他位置。"}, // The folder "%1" no longer exists, so the file cannot be saved there. Choose another place.
        {"StringTable", "51933", "文件夹“%1”无法写入，无法保存到那里。请选择其他位置。"}, // The folder "%1" cannot be written, so the file cannot be saved there. Choose another place.
        {"StringTable", "51932", "无法写入“%1”。没有保存任何内容：更改仍然保留，磁盘上的文件保持原样。"}, // "%1" could not be written. Nothing was saved: the changes are still open, and the file on disk is as it was.
        {"StringTable", "51931", "无法写入“%1”：%2。没有保存任何内容：更改仍然保留，磁盘上的文件保持原样。"}, // "%1" could not be written: %2. Nothing was saved: the changes are still open, and the file on disk is as it was.
        {"StringTable", "51930", "“%1”在此处打开或上次保存之后已在磁盘上被更改，可能是另一个 Zyvane 副本所为。要用此版本覆盖它（其他更改将丢失）、以其他名称保存此版本，还是取消？"}, // "%1" was changed on disk after it was opened or last saved here, perhaps by another copy of Zyvane. Overwrite it with this version (the other changes are lost), save this version under another name, or cancel?
        {"StringTable", "51929", "“%1”已在另一个 Zyvane 副本中打开（%3 上的进程 %2）。两个副本都保存它时，一个副本的更改会替换另一个的：请先在那里关闭它，或在此处用“另存为”以其他名称保存您的工作。"}, // "%1" is open in another copy of Zyvane (process %2 on %3). When both copies save it, one copy's changes replace the other's: close it there first, or save your work here under another name with Save As.
        {"StringTable", "52120", "“%1”是已打开的模型“%2”的文件。未保存任何内容：覆盖它会毁掉该模型已保存的工作。请选择其他文件名。"}, // "%1" is the file of the open model "%2". Nothing was saved: saving over it would destroy that model's saved work. Choose another file name.
        {"StringTable", "52121", "“%1”是已打开的库“%2”的文件。未保存任何内容：覆盖它会毁掉该库已保存的工作。请选择其他文件名。"}, // "%1" is the file of the open library "%2". Nothing was saved: saving over it would destroy that library's saved work. Choose another file name.
        {"StringTable", "52122", "“%1”是已打开的工作区“%2”的文件。未保存任何内容：覆盖它会毁掉该工作区的模型和库列表。请选择其他文件名。"}, // "%1" is the file of the open workspace "%2". Nothing was saved: saving over it would destroy that workspace's list of models and libraries. Choose another file name.
        {"StringTable", "52123", "“%1”是库“%2”的文件，已打开的“%3”链接了该库。未保存任何内容：覆盖它会毁掉该库已保存的工作。请选择其他文件名。"}, // "%1" is the file of the library "%2", which the open "%3" links. Nothing was saved: saving over it would destroy that library's saved work. Choose another file name.
        {"StringTable", "52124", "“%1”已在另一个 Zyvane 副本中打开（%3 上的进程 %2）。在此处保存会替换该副本保存在其中的内容，而该副本的下一次保存又会替换您的内容。要覆盖它，还是取消且不保存任何内容？"}, // "%1" is open in another copy of Zyvane (process %2 on %3). Saving here replaces what that copy has saved in it, and that copy's next save replaces yours. Overwrite it, or cancel and save nothing?
        {"StringTable", "108", "属性"}, // Attribute
        {"StringTable", "112", "模板参数"}, // Template Parameters
        {"StringTable", "118", "变量"}, // Variant
        {"StringTable", "51502", "方法"}, // Method
        {"StringTable", "51476", "用例图"}, // Use Case Diagram
        {"StringTable", "51477", "类图"}, // Class Diagram
        {"StringTable", "51478", "对象图"}, // Object Diagram
        {"StringTable", "51479", "状态图"}, // Statechart Diagram
        {"StringTable", "51480", "活动图"}, // Activity Diagram
        {"StringTable", "51481", "序列图"}, // Sequence Diagram
        {"StringTable", "51482", "协作图"}, // Collaboratory Diagram
        {"StringTable", "51483", "构件图"}, // Component Diagram
        {"StringTable", "51484", "部署图"}, // Deployment Diagram
        {"StringTable", "51454", " "}, //  
        {"StringTable", "51534", "类"}, // Class
        {"StringTable", "51535", "属性"}, // Attribute
        {"StringTable", "51536", "数据类型"}, // DataType
        {"StringTable", "51537", "值"}, // Value
        {"StringTable", "51969", "请输入%1到%2之间的整数。"}, // Please enter an integer between %1 and %2.
        {"StringTable", "51990", "请输入一个整数。"}, // Please enter an integer.
        {"StringTable", "51520", "编辑当前代码语言"}, // Edit current Language
        {"StringTable", "57344", "Zyvane"}, // Zyvane
        {"StringTable", "57345", "就绪"}, // Ready
        {"StringTable", "51538", "方法名"}, // Method Name
        {"StringTable", "51539", "返回类型"}, // Return Value
        {"StringTable", "51540", "参数列表"}, // Parameters list
        {"StringTable", "106", "描述"}, // Description
        {"StringTable", "107", "方向"}, // Direction
        {"StringTable", "110", "链接元素"}, // Link Element
        {"StringTable", "111", "关系"}, // Relation
        {"StringTable", "51573", "确定要更改此对象的类元吗？"}, // Do you want to change the classifier of this object?
        {"StringTable", "51521", "代码生成设置"}, // Setting for generate code
        {"StringTable", "51525", "文件列表"}, // Files list
        {"StringTable", "51560", "找不到您的模型所用语言的语言定义文件！"}, // Can not find the language define file for the language your model using!
        {"StringTable", "52220", "“%1”的代码语言设置为“%2”，但没有同名的代码模板。请用 %3 选择它的语言，然后再生成。"}, // The code language of "%1" is set to "%2", and no code template has that name. Choose its language with %3, then generate again.
        {"StringTable", "52520", "此图的部分图形位于页面之外，不会被打印。\n要按原样打印该页面吗？"}, // Some graphs of this diagram lie outside its page and will not be printed.\nPrint the page as it is?
        {"StringTable", "52521", "此图的部分图形位于页面之外，不会被打印。\n要按原样显示该页面的打印预览吗？"}, // Some graphs of this diagram lie outside its page and will not be printed.\nShow the preview of the page as it is?
        {"StringTable", "52522", "此图的部分图形位于页面之外。位图会包含它们，因此比页面大。\n要保存吗？"}, // Some graphs of this diagram lie outside its page. The bitmap takes them in and is larger than the page.\nSave it?
        {"StringTable", "52760", "此文件包含本版本 Zyvane 打开时无法读取的部分（由较新版本写入）。保存后文件将不再包含它们。仍要保存吗？"}, // This file holds parts that this version of Zyvane could not read when it was opened (written by a newer version). Saving writes the file without them. Save anyway?
        {"StringTable", "52640", "纸张就是图的页面，%1 × %2 毫米，方向由其大小决定。请在图的“常规”页上（%3）设置页面大小。"}, // The paper is the diagram's page, %1 × %2 mm, in the orientation its size gives. Set the page size on the diagram's General page (%3).
        {"StringTable", "52523", "页面为 %1 × %2 毫米；图形延伸到 %3 × %4 毫米。要让所有图形都在页面内，请在图的“常规”页上（%5）把页面大小至少设为这么大。"}, // The page is %1 × %2 mm; the drawing reaches %3 × %4 mm. To make every graph part of the page, set at least that page size on the diagram's General page (%5).
        {"StringTable", "52524", "位于页面上方或左侧的图形不在任何页面大小之内：请把它们移到页面上。"}, // Graphs above or left of the page lie outside any page size: move them onto the page.
        {"StringTable", "124", "请先选择一个文件。"}, // Please select a file first.
        {"StringTable", "125", "编辑器可能无效。请先设置编辑器。"}, // The editor may be invalid. Please set editor first.
        {"StringTable", "51919", "无法读取模板文件“%1”。没有生成任何内容。"}, // The template file "%1" could not be read. Nothing was generated.
        {"StringTable", "51918", "并非所有文件都能写入。结果列表列出了已写入的文件以及出错的原因。"}, // Not every file could be written. The Result List names the files written and what went wrong.
        {"StringTable", "51917", "模板“%1”对此元素没有可生成的内容。没有生成任何内容。"}, // The template "%1" has nothing to generate for this element. Nothing was generated.
        {"StringTable", "51916", "未完整写入"}, // Not written in full
        {"StringTable", "51915", "“%1”不是可以启动的程序。它仍被保留为编辑器。"}, // "%1" is not a program that can be started. It is kept as the editor.
        {"StringTable", "52300", "%1：操作“%2”已被省略：%3 代码无法声明此运算符。模型仍保留它。"}, // %1: the operation "%2" was left out: %3 code cannot declare this operator. The model keeps it.
        {"StringTable", "52301", "%1：操作“%2”已被省略：%3 代码没有析构函数。模型仍保留它。"}, // %1: the operation "%2" was left out: %3 code has no destructor. The model keeps it.
        {"StringTable", "52302", "%1：操作“%2”已被省略：它的类型是 C++ 引用，%3 没有引用。模型仍保留它。"}, // %1: the operation "%2" was left out: its types are C++ references, which %3 does not have. The model keeps it.
        {"StringTable", "52303", "%1：操作“%2”已被省略：它是另一种语言的特殊成员，没有返回类型，而 %3 代码需要返回类型。模型仍保留它。"}, // %1: the operation "%2" was left out: it is a special member of another language and has no result type, which %3 code needs. The model keeps it.
        {"StringTable", "52304", "%1：操作“%2”已被省略：%3 构造函数不能按值接受自己的类。模型仍保留它。"}, // %1: the operation "%2" was left out: a %3 constructor cannot take its own class by value. The model keeps it.
        {"StringTable", "52305", "%1：操作“%2”已被省略：它是 C++、Java 和 C# 形式的构造函数，而 %3 代码会生成自己的构造函数。模型仍保留它。"}, // %1: the operation "%2" was left out: it is a constructor as C++, Java and C# write it, and %3 code makes its own. The model keeps it.
        {"StringTable", "51544", "库无法容纳这里的全部内容。是否继续？"}, // A library cannot hold everything that is here. Do you want to continue?
        {"StringTable", "51545", "当前模型"}, // Current Model
        {"StringTable", "51546", "当前库"}, // Current Library
        {"StringTable", "51554", "未使用库“%1”：它的语言“%2”与当前语言“%3”不同。"}, // The library "%1" was not used: its language "%2" is different from the current language "%3".
        {"StringTable", "51555", "未使用库“%1”：它或它的一部分已经在“%2”中。"}, // The library "%1" was not used: it, or a part of it, is already in "%2".
        {"StringTable", "51556", "该名称已经存在！"}, // The name already exist!
        {"StringTable", "51940", "库将不包含："}, // The library will not hold:
        {"StringTable", "51941", "另一端位于“%1”之外的关系（库文件保留它们，但只在包含那一端的模型中显示）："}, // Relations whose other end lies outside "%1" (the library file keeps them, but shows them only in a model that holds that end):
        {"StringTable", "51942", "其他包中以被移除内容为端点的关系（随之删除）："}, // Relations of other packages that end at what is removed (deleted with it):
        {"StringTable", "51943", "……以及另外 %1 项。"}, // ... and %1 more.
        {"StringTable", "51944", "已使用库“%1”，但其中并非所有内容都能被接收："}, // The library "%1" was used, but not everything in it could be taken in:
        {"StringTable", "52260", "“%1”已打开，但其中并非所有内容都能读取："}, // "%1" was opened, but not everything in it could be read:
        {"StringTable", "52261", "工作区“%1”已打开，但缺少以下成员："}, // The workspace "%1" was opened without these members:
        {"StringTable", "52262", "%1“%2”（%3）：%4"}, // %1 "%2" (%3): %4
        {"StringTable", "52263", "库"}, // library
        {"StringTable", "52264", "模型"}, // model
        {"StringTable", "52265", "同名的成员已经打开"}, // a member of that name is already open
        {"StringTable", "52266", "无法读取该文件"}, // the file could not be read
        {"StringTable", "52400", "属性表“%1”中有尚未应用的修改。关闭它之前是否应用这些修改？"}, // The sheet "%1" holds changes that were not applied. Do you want to apply them before it closes?
        {"StringTable", "52500", "此文件已不在原处：它被移动、改名或删除了。要从列表中移除它吗？"}, // This file is not there any more...
        {"StringTable", "52501", "%1\n\n要查找它的文件、将它按原样保留在工作区文件中，还是从工作区中移除它？"}, // Find its file, keep it or remove it?
        {"StringTable", "52502", "工作区“%1”已不在其成员所存的位置；已从它们相对于工作区所在的位置读取了这些成员，保存工作区时将存下这些位置："}, // The workspace was not where its members were stored...
        {"StringTable", "52503", "%1“%2”：%3（存为 %4）"}, // %1 "%2": %3 (stored as %4)
        {"StringTable", "52720", "此文件夹不存在。要为新文件创建它吗？"}, // This folder is not there. Make it for the new file?
        {"StringTable", "52721", "这些文件已在另一个 Zyvane 副本中打开。两个副本都保存其中一个文件时，一个副本的更改会替换另一个的：请先在那里关闭它们，或在此处用“另存为”以其他名称保存您的工作。"}, // These files are open in another copy of Zyvane...
        {"StringTable", "52722", "“%1”（%3 上的进程 %2）"}, // "%1" (process %2 on %3)
        {"StringTable", "52504", "链接现在指向“%1”。请保存模型并重新打开，以便从那里读取库。"}, // The link now names "%1"...
        {"StringTable", "52541", "无法读取库“%1”：模型中没有它的任何内容可以保留为自身的包，因此链接保持不变。请在链接的属性表中用“浏览...”指向库文件，保存模型并重新打开，然后再将它转换为包。"}, // The library could not be read: the link stays...
        {"StringTable", "52542", "以下关系将随之删除：%1"}, // These relations are deleted with it: %1
        {"StringTable", "52543", "它的图形将从以下图中移除：%1"}, // Its drawings are taken off these diagrams: %1
        {"StringTable", "52544", "以下对象和状态将失去其分类器：%1"}, // These objects and states lose their classifier: %1
        {"StringTable", "52290", "副本不会复制基类的这些属性：它们在基类中是私有的，且没有 getter 和 setter：%1。请将它们改为 protected，或添加访问器，然后重新添加副本。"}, // The copy does not copy these attributes of the base classes...
        {"StringTable", "52460", "%1（“%3”）：其操作未被生成：%2 代码中这种类别没有操作。模型仍保留它们。"}, // %1 ("%3"): its operations were not written: %2 code gives this kind none. The model keeps them.
        {"StringTable", "52461", "%1（“%3”）：其属性未被生成：%2 代码中这种类别没有属性。模型仍保留它们。"}, // %1 ("%3"): its attributes were not written: %2 code gives this kind none. The model keeps them.
        {"StringTable", "52462", "%1（“%3”）：其成员的初始值未被生成：%2 代码在此处不接受初始值。模型仍保留它们。"}, // %1 ("%3"): the initial values of its members were not written: %2 code does not take them here. The model keeps them.
        {"StringTable", "52463", "%1（“%3”）：%2 模板将这种类别连同其成员作为类生成。"}, // %1 ("%3"): the %2 template writes this kind as a class, with its members.
        {"StringTable", "52464", "%1（“%3”）：没有类型的成员未被生成：%2 代码需要类型。模型仍保留它们。"}, // %1 ("%3"): the members without a type were not written: %2 code needs one. The model keeps them.
        {"StringTable", "52465", "%1（“%3”）：它没有模板参数，因此已作为普通类生成。"}, // %1 ("%3"): it has no template parameters, so it was written as a plain class.
        {"StringTable", "52466", "%1（“%3”）：%4"}, // %1 ("%3"): %4
        {"StringTable", "52600", "%1（“%3”）：其枚举值 value 已生成为 value_：%2 代码中该枚举用同名字段保存各个值。"}, // %1 ("%3"): its enumerator value was written value_: in %2 code the enumeration keeps the values in a field of that name.
        {"StringTable", "52601", "%1（“%3”）：有一个枚举值在名称后加了“_”：%2 代码中同一命名空间里在它之前声明的枚举已有同名的枚举值。"}, // %1 ("%3"): an enumerator was written with "_" after its name: in %2 code an enumeration declared before it in the same namespace has an enumerator of that name.
        {"StringTable", "52602", "%1（“%3”）：未生成：%2 没有类型别名，以其中名称为类型的成员须改用被别名的类型。模型仍保留它。"}, // %1 ("%3"): not written: %2 has no type aliases, so a member typed with one of its names needs the aliased type instead. The model keeps it.
        {"StringTable", "52603", "%1（“%3”）：未生成：%2 没有预处理宏。模型仍保留它。"}, // %1 ("%3"): not written: %2 has no preprocessor macros. The model keeps it.
        {"StringTable", "52604", "%1（“%3”）：不以大写字母开头的枚举值已改为以大写字母开头（value 写作 Value），首字母没有大写形式的则在前面加 C：%2 代码中常量须以大写字母开头。"}, // %1 ("%3"): an enumerator not beginning with a capital was written beginning with one (value as Value), or with C in front where its first letter has no capital: in %2 code a constant begins with a capital.
        {"StringTable", "52610", "%1（“%3”）：其模板参数 %5 未生成：%2 的类型参数只能代表类型，不能代表值。模型仍保留它。"}, // %1 ("%3"): its template parameter %5 was not written: a type parameter of %2 stands for a type, not a value. The model keeps it.
        {"StringTable", "51455", "名称"}, // Name
        {"StringTable", "51456", "类型"}, // Type
        {"StringTable", "51457", "可见性"}, // Visibility
        {"StringTable", "51458", "静态"}, // Static
        {"StringTable", "51459", "名称"}, // Name
        {"StringTable", "51460", "返回类型"}, // Return Type
        {"StringTable", "51461", "可见性"}, // Visibility
        {"StringTable", "51462", "静态"}, // Static
        {"StringTable", "51463", "初始值"}, // Initial Value
        {"StringTable", "51464", "虚函数"}, // Virtual
        {"StringTable", "51465", "抽象"}, // Abstract
        {"StringTable", "119", "内联"}, // inline
        {"StringTable", "51466", "属性"}, // Attribute
        {"StringTable", "51467", "方法"}, // Method
        {"StringTable", "51469", "名称"}, // Name
        {"StringTable", "51470", "数据类型"}, // Data Type
        {"StringTable", "51471", "初始值"}, // Initial Value
        {"StringTable", "51472", "参数"}, // Parameter
        {"StringTable", "51530", "添加 get 方法"}, // Add accessors
        {"StringTable", "51531", "添加 set 方法"}, // Add setters
        {"StringTable", "51532", "重写虚函数..."}, // Override virtual methods...
        {"StringTable", "51533", "添加..."}, // Add ...
        {"StringTable", "32848", "添加\n添加"}, // Add\nAdd
        {"StringTable", "32849", "剪切所选内容并将其复制到剪贴板\n剪切"}, // Cuts the selection and copies it to the Clipboard\nCut
        {"StringTable", "32850", "将所选内容复制到剪贴板\n复制"}, // Copies the selection to the Clipboard\nCopy
        {"StringTable", "32851", "插入剪贴板中的内容\n粘贴"}, // Inserts Clipboard contents\nPaste
        {"StringTable", "32852", "所选内容的属性\n属性"}, // Properties of the selection\nProperties
        {"StringTable", "32853", "删除所选内容\n删除"}, // Delete the selection\nDelete
        {"StringTable", "32854", "在当前记录之前插入\n插入"}, // Insert before current record\nInsert
        {"StringTable", "32907", "添加默认构造函数"}, // Add Default Constructor
        {"StringTable", "32908", "添加析构函数"}, // Add Destructor
        {"StringTable", "32909", "添加拷贝构造函数"}, // Add Copy Constructor
        {"StringTable", "32910", "添加赋值运算符"}, // Add Duplicate Operation
        {"StringTable", "51526", "触发事件"}, // Trigger Event
        {"StringTable", "51527", "名称"}, // Name
        {"StringTable", "51528", "代码"}, // Code
        {"StringTable", "51880", "有两个动作同名。请为每个动作各取一个名称。"}, // Two actions have the same name. Please give each action a name of its own.
        {"StringTable", "51485", "符号格式"}, // Symbol Format
        // The menus: the source is the English menu text.
        {"Menu", "&File", "文件(&F)"},
        {"Menu", "&New", "新建(&N)"},
        {"Menu", "&Open...", "打开(&O)..."},
        {"Menu", "Open Workspace", "打开工作区"},
        {"Menu", "Save Workspace", "保存工作区"},
        {"Menu", "Save Workspace As...", "工作区另存为..."},
        {"Menu", "Close Workspace", "关闭工作区"},
        {"Menu", "Save All", "全部保存"},
        {"Menu", "P&rint Setup...", "打印设置(&R)..."},
        {"Menu", "Recent File", "最近的文件"},
        {"Menu", "E&xit", "退出(&X)"},
        {"Menu", "&View", "视图(&V)"},
        {"Menu", "&Toolbar", "工具栏(&T)"},
        {"Menu", "&Status Bar", "状态栏(&S)"},
        {"Menu", "Workspace", "工作区"},
        {"Menu", "Output", "输出"},
        {"Menu", "&Help", "帮助(&H)"},
        {"Menu", "&About Zyvane...", "关于Zyvane(&A)..."},
        {"Menu", "New", "新建"},
        {"Menu", "Package", "包"},
        {"Menu", "Use Case Diagram", "用例图"},
        {"Menu", "Class Diagram", "类图"},
        {"Menu", "Object Diagram", "对象图"},
        {"Menu", "Statechart Diagram", "状态图"},
        {"Menu", "Activity Diagram", "活动图"},
        {"Menu", "Sequence Diagram", "序列图"},
        {"Menu", "Collaboration Diagram", "协作图"},
        {"Menu", "Component Diagram", "构件图"},
        {"Menu", "Deployment Diagram", "部署图"},
        {"Menu", "Open Workspace...", "打开工作区..."},
        {"Menu", "Import", "导入"},
        {"Menu", "XMI File...", "XMI文件..."},
        {"Menu", "Export", "导出"},
        {"Menu", "Reverse Engineer...", "逆向工程..."},
        {"Menu", "&Edit", "编辑(&E)"},
        {"Menu", "&Undo", "撤销(&U)"},
        {"Menu", "Cu&t", "剪切(&T)"},
        {"Menu", "&Copy", "复制(&C)"},
        {"Menu", "&Paste", "粘贴(&P)"},
        {"Menu", "&Delete", "删除(&D)"},
        {"Menu", "Toolbar", "工具栏"},
        {"Menu", "Standard", "标准"},
        {"Menu", "New Diagram", "新建图"},
        {"Menu", "Shape", "图形"},
        {"Menu", "UML Bar", "UML工具栏"},
        {"Menu", "Order", "次序"},
        {"Menu", "Layout", "布局"},
        {"Menu", "&Model", "模型(&M)"},
        {"Menu", "&New Model...", "新建模型(&N)..."},
        {"Menu", "&Open Model...", "打开模型(&O)..."},
        {"Menu", "&Close Model", "关闭模型(&C)"},
        {"Menu", "&Save Model", "保存模型(&S)"},
        {"Menu", "Save Model As...", "模型另存为..."},
        {"Menu", "Save Model As New Library...", "模型另存为新库..."},
        {"Menu", "Using Library...", "使用库..."},
        {"Menu", "Model Properties...", "模型属性..."},
        {"Menu", "&Library", "库(&L)"},
        {"Menu", "&New Library...", "新建库(&N)..."},
        {"Menu", "&Open Library...", "打开库(&O)..."},
        {"Menu", "&Close Library", "关闭库(&C)"},
        {"Menu", "&Save Library", "保存库(&S)"},
        {"Menu", "Save Library &As...", "库另存为(&A)..."},
        {"Menu", "Save Library As New Model...", "库另存为新模型..."},
        {"Menu", "Library Properties...", "库属性..."},
        {"Menu", "&Package", "包(&P)"},
        {"Menu", "Save As Library...", "另存为库..."},
        {"Menu", "Change To Library...", "转换为库..."},
        {"Menu", "Change To Custom package", "转换为普通包"},
        {"Menu", "Package Properties...", "包属性..."},
        {"Menu", "&Diagram", "图(&D)"},
        {"Menu", "Diagram Properties...", "图属性..."},
        {"Menu", "Save Diagram As BMP Format...", "将图保存为BMP格式..."},
        {"Menu", "&Print...", "打印(&P)..."},
        {"Menu", "Print Pre&view", "打印预览(&V)"},
        {"Menu", "&Code", "代码(&C)"},
        {"Menu", "Change Current Object Language...", "更改当前对象的代码语言..."},
        {"Menu", "Edit Current Object Language...", "编辑当前对象的代码语言..."},
        {"Menu", "Generate Code...", "生成代码..."},
        {"Menu", "Setting For Generate Code...", "代码生成设置..."},
        {"Menu", "&Tools", "工具(&T)"},
        {"Menu", "General &Options...", "常规选项(&O)..."},
        {"Menu", "&Window", "窗口(&W)"},
        {"Menu", "&New Window", "新建窗口(&N)"},
        {"Menu", "&Cascade", "层叠(&C)"},
        {"Menu", "&Tile", "平铺(&T)"},
        {"Menu", "&Arrange", "排列图标(&A)"},
        {"Menu", "Lan&guage", "语言(&G)"},
        {"Menu", "&Help Content...", "帮助内容(&H)..."},
        {"Menu", "Zyvane Home Page", "Zyvane主页"},
        {"Menu", "&About ZyvaneDesigner...", "关于ZyvaneDesigner(&A)..."},
        {"Menu", "Bars", "工具栏"},
        {"Menu", "Edit", "编辑"},
        {"Menu", "Cut", "剪切"},
        {"Menu", "Copy", "复制"},
        {"Menu", "Delete", "删除"},
        {"Menu", "Insert anchor point", "插入锚点"},
        {"Menu", "Remove anchor point", "删除锚点"},
        {"Menu", "Bring to front", "置于顶层"},
        {"Menu", "Send to back", "置于底层"},
        {"Menu", "Bring forward", "上移一层"},
        {"Menu", "Send backward", "下移一层"},
        {"Menu", "Format...", "格式..."},
        {"Menu", "Graph", "图形"},
        {"Menu", "Adjust to Text", "适应文本"},
        {"Menu", "Properties...", "属性..."},
        {"Menu", "Paste", "粘贴"},
        {"Menu", "Add Model", "添加模型"},
        {"Menu", "Close", "关闭"},
        {"Menu", "Convert to Library...", "转换为库..."},
        {"Menu", "Generate code", "生成代码"},
        {"Menu", "Model...", "模型..."},
        {"Menu", "Open", "打开"},
        {"Menu", "Open...", "打开..."},
        {"Menu", "Properties", "属性"},
        {"Menu", "Rename", "重命名"},
        {"Menu", "Save", "保存"},
        {"Menu", "Save As...", "另存为..."},
        {"Menu", "Save as...", "另存为..."},
        // Every other text of the windows: the source is the English text.
        {"Interface", "&Apply", "应用(&A)"},
        {"Interface", "(RClick box to get more)", "（右击色块选择更多颜色）"},
        {"Interface", "(Right click box to get more colors)", "（右击色块选择更多颜色）"},
        {"Interface", "About", "关于"},
        {"Interface", "About Zyvane", "关于 Zyvane"},
        {"Interface", "Abstract:", "抽象："},
        {"Interface", "Action", "动作"},
        {"Interface", "Action type:", "动作类型："},
        {"Interface", "Actions", "动作"},
        {"Interface", "Activation", "激活"},
        {"Interface", "Activity", "活动"},
        {"Interface", "Activity Diagram", "活动图"},
        {"Interface", "Actor", "参与者"},
        {"Interface", "ActorWithUseCaseAssociation", "参与者与用例的关联"},
        {"Interface", "Add", "添加"},
        {"Interface", "Add...", "添加..."},
        {"Interface", "Adjust to text", "适应文本"},
        {"Interface", "Aggregation", "聚合"},
        {"Interface", "AggregationRelation", "聚合关系"},
        {"Interface", "All attributes available for selection", "所有可选择的属性"},
        {"Interface", "All Files (*)", "所有文件 (*)"},
        {"Interface", "All Methods available for override", "所有可重写的方法"},
        {"Interface", "Anchor Note to Item", "将注释连接到项"},
        {"Interface", "AnchorNoteToItem", "注释连接"},
        {"Interface", "Arc", "弧"},
        {"Interface", "Arrow", "箭头"},
        {"Interface", "Association", "关联"},
        {"Interface", "Association between Actor and Use Case", "参与者与用例之间的关联"},
        {"Interface", "AssociationRelation", "关联关系"},
        {"Interface", "Asynchronous", "异步"},
        {"Interface", "Attribute Values", "属性值"},
        {"Interface", "Author:", "作者："},
        {"Interface", "Auto Size", "自动大小"},
        {"Interface", "Balking", "阻止"},
        {"Interface", "Bold", "粗体"},
        {"Interface", "Bold Italic", "粗斜体"},
        {"Interface", "Bottom Align", "底端对齐"},
        {"Interface", "Bring forward", "上移一层"},
        {"Interface", "Bring to front", "置于顶层"},
        {"Interface", "Browse...", "浏览..."},
        {"Interface", "Brush", "画刷"},
        {"Interface", "Brush color:", "画刷颜色："},
        {"Interface", "Cancel", "取消"},
        {"Interface", "Cardinality:", "基数："},
        {"Interface", "Change current Language", "更改当前代码语言"},
        {"Interface", "Change editor...", "更改编辑器..."},
        {"Interface", "Check model", "检查模型"},
        {"Interface", "Class", "类"},
        {"Interface", "Class Diagram", "类图"},
        {"Interface", "Classifier:", "类元："},
        {"Interface", "Close", "关闭"},
        {"Interface", "Code:", "代码："},
        {"Interface", "Collaboration Diagram", "协作图"},
        {"Interface", "Color...", "颜色..."},
        {"Interface", "Color:", "颜色："},
        {"Interface", "Comment:", "注释："},
        {"Interface", "Component", "构件"},
        {"Interface", "Component Diagram", "构件图"},
        {"Interface", "Composition", "组合"},
        {"Interface", "CompositionRelation", "组合关系"},
        {"Interface", "Condition", "条件"},
        {"Interface", "Content:", "内容："},
        {"Interface", "Control flow:", "控制流："},
        {"Interface", "Copy", "复制"},
        {"Interface", "Copy the selection and put it on the Clipboard", "复制所选内容并放到剪贴板"},
        {"Interface", "Craetes a line", "创建直线"},
        {"Interface", "Creates a connection between a note and any selectable item", "在注释与任意可选项之间创建连接"},
        {"Interface", "Creates an activation", "创建激活"},
        {"Interface", "Creates an activity", "创建活动"},
        {"Interface", "Creates an aggregation", "创建聚合"},
        {"Interface", "Creates an arc", "创建弧"},
        {"Interface", "Creates an association", "创建关联"},
        {"Interface", "Creates an association between an actor and a use case", "创建参与者与用例之间的关联"},
        {"Interface", "Creates a class", "创建类"},
        {"Interface", "Creates a component", "创建构件"},
        {"Interface", "Creates a composition", "创建组合"},
        {"Interface", "Creates a decision", "创建判定"},
        {"Interface", "Creates a dependency", "创建依赖"},
        {"Interface", "Creates a destruction marker", "创建销毁标记"},
        {"Interface", "Creates a device", "创建设备"},
        {"Interface", "Creates an ellipse", "创建椭圆"},
        {"Interface", "Creates an end", "创建结束状态"},
        {"Interface", "Creates a generalization", "创建泛化"},
        {"Interface", "Creates an interface", "创建接口"},
        {"Interface", "Creates a library", "新建库"},
        {"Interface", "Creates a line", "创建直线"},
        {"Interface", "Creates a message", "创建消息"},
        {"Interface", "Creates a model", "新建模型"},
        {"Interface", "Creates a node", "创建节点"},
        {"Interface", "Creates a node connection", "创建节点连接"},
        {"Interface", "Creates a note", "创建注释"},
        {"Interface", "Creates an object", "创建对象"},
        {"Interface", "Creates an object link line", "创建对象链接线"},
        {"Interface", "Creates a package in the current diagram", "在当前图中创建包"},
        {"Interface", "Creates a polygon", "创建多边形"},
        {"Interface", "Creates a polyline", "创建折线"},
        {"Interface", "Creates a realization", "创建实现"},
        {"Interface", "Creates a rectangle", "创建矩形"},
        {"Interface", "Creates a role", "创建参与者"},
        {"Interface", "Creates a rounded rectangle", "创建圆角矩形"},
        {"Interface", "Creates a self call message", "创建自调用消息"},
        {"Interface", "Creates a start", "创建初始状态"},
        {"Interface", "Creates a state", "创建状态"},
        {"Interface", "Creates a swimlane", "创建泳道"},
        {"Interface", "Creates a synchronization", "创建同步"},
        {"Interface", "Creates a text", "创建文本"},
        {"Interface", "Creates a transition", "创建转移"},
        {"Interface", "Creates a use case", "创建用例"},
        {"Interface", "Current", "当前"},
        {"Interface", "Current Editor:", "当前编辑器："},
        {"Interface", "Current Language:", "当前代码语言："},
        {"Interface", "Current model or library:", "当前模型或库："},
        {"Interface", "Current package:", "当前包："},
        {"Interface", "Current size (pixels)", "当前大小（像素）"},
        {"Interface", "Custom", "自定义"},
        {"Interface", "Cut", "剪切"},
        {"Interface", "Decision", "判定"},
        {"Interface", "Default font", "默认字体"},
        {"Interface", "Delete", "删除"},
        {"Interface", "Dependency", "依赖"},
        {"Interface", "DependencyRelation", "依赖关系"},
        {"Interface", "Deployment Diagram", "部署图"},
        {"Interface", "Description:", "描述："},
        {"Interface", "Destination:", "目标："},
        {"Interface", "Destruction Marker", "销毁标记"},
        {"Interface", "Detail", "详细"},
        {"Interface", "Device", "设备"},
        {"Interface", "Folder of the language definitions:", "语言定义的目录："},
        {"Interface", "Directory:", "目录："},
        {"Interface", "Discard", "不保存"},
        {"Interface", "Don't Apply", "不应用"},
        {"Interface", "Don't fill with brush", "不填充"},
        {"Interface", "Duration:", "持续时间："},
        {"Interface", "Edit Format...", "编辑格式..."},
        {"Interface", "Edit...", "编辑..."},
        {"Interface", "Effects", "效果"},
        {"Interface", "Ellipse", "椭圆"},
        {"Interface", "End", "结束"},
        {"Interface", "File Name:", "文件名："},
        {"Interface", "File:", "文件："},
        {"Interface", "Fill", "填充"},
        {"Interface", "Fill style:", "填充样式："},
        {"Interface", "Final:", "最终："},
        {"Interface", "First Diagram:", "第一个图："},
        {"Interface", "Font", "字体"},
        {"Interface", "Font style:", "字形："},
        {"Interface", "Font...", "字体..."},
        {"Interface", "Font:", "字体："},
        {"Interface", "Format", "格式"},
        {"Interface", "Format Preview ", "格式预览 "},
        {"Interface", "General", "常规"},
        {"Interface", "Generalization", "泛化"},
        {"Interface", "GeneralizationRelation", "泛化关系"},
        {"Interface", "Get GUID", "获取 GUID"},
        {"Interface", "Goto Element", "转到元素"},
        {"Interface", "Goto relation", "转到关系"},
        {"Interface", "GUID:", "GUID:"},
        {"Interface", "Guid:", "全局唯一标识："},
        {"Interface", "Height(mm):", "高度（毫米）："},
        {"Interface", "Height:", "高度："},
        {"Interface", "Horizontal Center", "水平居中"},
        {"Interface", "Horizontal Space Evenly", "水平等间距"},
        {"Interface", "Implementation", "实现"},
        {"Interface", "Import the library and make it as a package", "导入库并作为包"},
        {"Interface", "Insert", "插入"},
        {"Interface", "Interface", "接口"},
        {"Interface", "Is it in a Library?", "是否在库中？"},
        {"Interface", "Italic", "斜体"},
        {"Interface", "Language", "语言"},
        {"Interface", "Language:", "语言："},
        // The new library page's label has no colon of its own.
        {"CNewLibraryPropertyPage", "Language", "语言："},
        {"Interface", "Layout", "布局"},
        {"Interface", "Left Align", "左对齐"},
        {"Interface", "Library File:", "库文件："},
        {"Interface", "Library Name:", "库名："},
        {"Interface", "Line", "线条"},
        {"Interface", "Line Style", "线型"},
        {"Interface", "Logic Coord:(%1,%2)", "逻辑坐标：(%1,%2)"},
        {"Interface", "Message", "消息"},
        {"Interface", "Method name", "方法名"},
        {"Interface", "Model Name:", "模型名："},
        {"Interface", "Model name:", "模型名："},
        {"Interface", "Model or Library:", "模型或库："},
        {"Interface", "Model:", "模型："},
        {"Interface", "Modeling Tool", "建模工具"},
        {"Interface", "Move down", "下移"},
        {"Interface", "Move icon(s) or Resize icon(s)", "移动图标或调整图标大小"},
        {"Interface", "Move up", "上移"},
        {"Interface", "Multiple", "多个"},
        {"Interface", "Multiplicity:", "多重性："},
        {"Interface", "Name:", "名称："},
        {"Interface", "Navigation", "导航"},
        {"Interface", "Network address:", "网络地址："},
        {"Interface", "New free texts take this font and colour; each element kind takes the font of its row on the Format page.",
         "新的自由文本使用此字体和颜色；每种元素使用“格式”页上其所在行的字体。"},
        {"Interface", "New", "新建"},
        // The "New" boxes of two dialogs hold a new value, not a command.
        {"CGetGuidDlg", "New", "新值"},
        {"CChangeCurrentLanguageDialog", "New", "新语言"},
        {"Interface", "New Diagram", "新建图"},
        {"Interface", "New Model", "新建模型"},
        {"Interface", "No", "否"},
        {"Interface", "No program could be found to open the file \"%1\". Choose one with Change editor...", "找不到可以打开文件“%1”的程序。请用“更改编辑器...”选择一个。"},
        {"Interface", "Node", "节点"},
        {"Interface", "Node Connection", "节点连接"},
        {"Interface", "NodeAssociation", "节点关联"},
        {"Interface", "Normal size (pixels)", "正常大小（像素）"},
        {"Interface", "Note", "注释"},
        {"Interface", "Object", "对象"},
        {"Interface", "Object Diagram", "对象图"},
        {"Interface", "Object Link Line", "对象链接线"},
        {"Interface", "OK", "确定"},
        {"Interface", "Open", "打开"},
        {"Interface", "Order", "次序"},
        {"Interface", "Output", "输出"},
        {"Interface", "Overwrite", "覆盖"},
        {"Interface", "Find the File...", "查找文件..."},
        {"Interface", "Keep", "保留"},
        {"Interface", "Package", "包"},
        {"Interface", "Package:", "包："},
        {"Interface", "Pagesize", "页面大小："},
        {"Interface", "Parent Package:", "父包："},
        {"Interface", "Paste", "粘贴"},
        {"Interface", "Pin", "固定"},
        {"Interface", "Please input end of line", "请输入直线的终点"},
        {"Interface", "Please input new position of class", "请输入类的新位置"},
        {"Interface", "Please input position of class", "请输入类的位置"},
        {"Interface", "Please input position of note", "请输入注释的位置"},
        {"Interface", "Please input start of line", "请输入直线的起点"},
        {"Interface", "Please input start point to be move", "请输入要移动的起点"},
        {"Interface", "Please select end of icon", "请选择图标的终点"},
        {"Interface", "Please Select icon(s)", "请选择图标"},
        {"Interface", "Please select start of icon", "请选择图标的起点"},
        {"Interface", "Polygon", "多边形"},
        {"Interface", "Polyline", "折线"},
        {"Interface", "Preview", "预览"},
        {"Interface", "Print", "打印"},
        {"Interface", "Print Preview", "打印预览"},
        {"Interface", "Procedure Call", "过程调用"},
        {"Interface", "Profile:", "配置："},
        {"Interface", "Properties", "属性"},
        {"Interface", "Random", "随机"},
        {"Interface", "Realization", "实现"},
        {"Interface", "RealizeRelation", "实现关系"},
        {"Interface", "Receiver:", "接收者："},
        {"Interface", "Recent models", "最近的模型"},
        {"Interface", "Recent workspaces", "最近的工作区"},
        {"Interface", "Rectangle", "矩形"},
        {"Interface", "Redo", "重做"},
        {"Interface", "Refresh", "刷新"},
        {"Interface", "Regular", "常规"},
        {"Interface", "Remove", "删除"},
        {"Interface", "Remove relation", "删除关系"},
        {"Interface", "Result List", "结果列表"},
        {"Interface", "Return", "返回"},
        {"Interface", "Right Align", "右对齐"},
        {"Interface", "Role", "参与者"},
        {"Interface", "Role name:", "角色名："},
        {"Interface", "Rounded Rectangle", "圆角矩形"},
        {"Interface", "Row %1", "第 %1 行"},
        {"Interface", "Same as name", "与名称相同"},
        {"Interface", "Same Height", "相同高度"},
        {"Interface", "Same Size", "相同大小"},
        {"Interface", "Same Width", "相同宽度"},
        {"Interface", "Save", "保存"},
        {"Interface", "Save All", "全部保存"},
        {"Interface", "Save As...", "另存为..."},
        {"Interface", "Save Model", "保存模型"},
        {"Interface", "Screen Coord:(%1,%2)", "屏幕坐标：(%1,%2)"},
        {"Interface", "Screenshot", "截图"},
        {"Interface", "Select classifier", "选择类元"},
        {"Interface", "Selection Tool", "选择工具"},
        {"Interface", "Selects icon(s) on diagram to be manipulated", "选择图上要操作的图标"},
        {"Interface", "Self Call Message", "自调用消息"},
        {"Interface", "Send backward", "下移一层"},
        {"Interface", "Send to back", "置于底层"},
        {"Interface", "Sender:", "发送者："},
        {"Interface", "Sequence Diagram", "序列图"},
        {"Interface", "Sequence number:", "序号："},
        {"Interface", "Set GUID...", "设置 GUID..."},
        {"Interface", "Shape", "形状"},
        {"Interface", "Show grid", "显示网格"},
        {"Interface", "Show ruler", "显示标尺"},
        {"Interface", "Simple", "简单"},
        {"Interface", "Size", "大小"},
        {"Interface", "Size:", "大小："},
        {"Interface", "Source:", "源："},
        {"Interface", "Standard", "标准"},
        {"Interface", "Start", "初始状态"},
        {"Interface", "State", "状态"},
        {"Interface", "State Diagram", "状态图"},
        {"Interface", "Static", "静态"},
        {"Interface", "Stereotype:", "构造型："},
        {"Interface", "Strikeout", "删除线"},
        {"Interface", "Style:", "样式："},
        {"Interface", "Swimlane", "泳道"},
        {"Interface", "Synchronization", "同步"},
        {"Interface", "Synchronous", "同步"},
        {"Interface", "Template ", "模板 "},
        {"Interface", "Template Parameter List:", "模板参数列表："},
        {"Interface", "Text", "文本"},
        {"Interface", "The file \"%1\" is damaged or incomplete. The Output bar shows where reading stopped.", "文件“%1”已损坏或不完整。输出栏显示读取停止的位置。"},
        {"Interface", "the file '%1' could not be read.", "无法读取文件“%1”。"},
        {"Interface", "As a model: %1", "作为模型：%1"},
        {"Interface", "As a workspace: %1", "作为工作区：%1"},
        {"Interface", "As a library: %1", "作为库：%1"},
        {"Interface", "There are already start in the diagram", "图中已有初始状态"},
        {"Interface", "This page comes with a later version.", "此页将在以后的版本中提供。"},
        {"Interface", "Timeout", "超时"},
        {"Interface", "Timeout:", "超时："},
        {"Interface", "Top Align", "顶端对齐"},
        {"Interface", "Transition", "转移"},
        {"Interface", "Type:", "类型："},
        {"Interface", "UML Bar", "UML 工具栏"},
        {"Interface", "UML Element", "UML 元素"},
        {"Interface", "UML Element List:", "UML 元素列表："},
        {"Interface", "Underline", "下划线"},
        {"Interface", "Undo", "撤销"},
        {"Interface", "Use Case", "用例"},
        {"Interface", "Use Case Diagram", "用例图"},
        {"Interface", "Use Default Format", "使用默认格式"},
        {"Interface", "Use Namespace", "使用命名空间"},
        {"Interface", "UseCase", "用例"},
        {"Interface", "Using", "使用"},
        {"Interface", "Using as a link", "作为链接使用"},
        {"Interface", "Using Library", "使用库"},
        {"Interface", "Version:", "版本："},
        {"Interface", "Vertical Center", "垂直居中"},
        {"Interface", "Vertical Space Evenly", "垂直等间距"},
        {"Interface", "Visibility:", "可见性："},
        {"Interface", "Width(mm):", "宽度（毫米）："},
        {"Interface", "Width:", "宽度："},
        {"Interface", "Workspace", "工作区"},
        {"Interface", "Yes", "是"},
        {"Interface", "Zoom In", "放大"},
        {"Interface", "Zoom in", "放大"},
        {"Interface", "Zoom Out", "缩小"},
        {"Interface", "Zoom out", "缩小"},
        {"Interface", "Zoom Reset 1:1", "缩放复位 1:1"},
        {"Interface", "Zyvane Version %1", "Zyvane 版本 %1"},
        // Qt's own texts in its file dialog, its questions and the menu of
        // every edit box, and the kinds of file the file dialogs offer.
        {"Interface", "Look in:", "查找范围："},
        {"Interface", "Back", "后退"},
        {"Interface", "Forward", "前进"},
        {"Interface", "Parent Directory", "上级目录"},
        {"Interface", "Create New Folder", "新建文件夹"},
        {"Interface", "List View", "列表视图"},
        {"Interface", "Detail View", "详细信息视图"},
        {"Interface", "File &name:", "文件名(&N)："},
        {"Interface", "Files of type:", "文件类型："},
        {"Interface", "Directories", "目录"},
        {"Interface", "&Open", "打开(&O)"},
        {"Interface", "&Save", "保存(&S)"},
        {"Interface", "&Choose", "选择(&C)"},
        {"Interface", "Save As", "另存为"},
        {"Interface", "Find Directory", "选择目录"},
        {"Interface", "Name", "名称"},
        {"Interface", "Type", "类型"},
        {"Interface", "Date Modified", "修改日期"},
        {"Interface", "Show ", "显示"},
        {"Interface", "&Rename", "重命名(&R)"},
        {"Interface", "&Delete", "删除(&D)"},
        {"Interface", "Show &hidden files", "显示隐藏文件(&H)"},
        {"Interface", "&New Folder", "新建文件夹(&N)"},
        {"Interface", "New Folder", "新建文件夹"},
        {"Interface", "Recent Places", "最近访问的位置"},
        {"Interface", "Computer", "计算机"},
        {"Interface", "Drive", "驱动器"},
        {"Interface", "Folder", "文件夹"},
        {"Interface", "Shortcut", "快捷方式"},
        {"Interface", "Unknown", "未知"},
        {"Interface", "%1 already exists.\nDo you want to replace it?", "%1 已存在。\n要替换它吗？"},
        {"Interface", "%1\nFile not found.\nPlease verify the correct file name was given.", "%1\n找不到文件。\n请确认文件名是否正确。"},
        {"Interface", "%1\nDirectory not found.\nPlease verify the correct directory name was given.", "%1\n找不到目录。\n请确认目录名是否正确。"},
        {"Interface", "Are you sure you want to delete '%1'?", "确实要删除“%1”吗？"},
        {"Interface", "'%1' is write protected.\nDo you want to delete it anyway?", "“%1”受写保护。\n仍要删除吗？"},
        {"Interface", "Could not delete directory.", "无法删除目录。"},
        {"Interface", "&Yes", "是(&Y)"},
        {"Interface", "&No", "否(&N)"},
        {"Interface", "&Undo", "撤销(&U)"},
        {"Interface", "&Redo", "重做(&R)"},
        {"Interface", "Cu&t", "剪切(&T)"},
        {"Interface", "&Copy", "复制(&C)"},
        {"Interface", "&Paste", "粘贴(&P)"},
        {"Interface", "Select All", "全选"},
        {"Interface", "ZyvaneDesigner Model Files (*.zvo)", "ZyvaneDesigner 模型文件 (*.zvo)"},
        {"Interface", "ZyvaneDesigner Library Files (*.zvk)", "ZyvaneDesigner 库文件 (*.zvk)"},
        {"Interface", "ZyvaneDesigner Workspace Files (*.zvx)", "ZyvaneDesigner 工作区文件 (*.zvx)"},
        {"Interface", "Bitmap Format File(*.bmp)", "位图文件(*.bmp)"},
        // The kinds of the program's files in the file dialogs' type column,
        // as the installed MIME types name them in Chinese.
        {"Interface", "ZyvaneDesigner Workspace File", "ZyvaneDesigner 工作区文件"},
        {"Interface", "ZyvaneDesigner Model File", "ZyvaneDesigner 模型文件"},
        {"Interface", "ZyvaneDesigner Library File", "ZyvaneDesigner 库文件"},
        // The state's and the activity's words, and the texts of new notes
        // and free texts.
        {"Interface", "undefined", "未定义"},
        {"Interface", "manual", "手动"},
        {"Interface", "automated", "自动"},
        {"Interface", "Default note", "默认注释"},
        {"Interface", "Default Text", "默认文本"},
        // The lines of the load report: names, tags, paths and numbers fill the places.
        {"Interface", "In package '%1': %2", "在包“%1”中：%2"},
        {"Interface", "a part of an element was refused by its owner and left out.", "元素的一部分被其所有者拒绝，已略去。"},
        {"Interface", "a part of an element of an unknown kind was skipped.", "元素中一个未知种类的部分已跳过。"},
        {"Interface", "a graphic record without a usable element was left out.", "一条没有可用元素的图形记录已略去。"},
        {"Interface", "a part of the file was left out (error %1).", "文件的一部分已略去（错误 %1）。"},
        {"Interface", "a \"%1\" element inside the class '%2' was skipped: it has no place there in this version.", "类“%2”中的“%1”元素已跳过：此版本中它在那里没有位置。"},
        {"Interface", "a \"%1\" element inside the interface '%2' was skipped: it has no place there in this version.", "接口“%2”中的“%1”元素已跳过：此版本中它在那里没有位置。"},
        {"Interface", "a \"%1\" element was skipped: a package library does not hold it.", "“%1”元素已跳过：包库不包含此类元素。"},
        {"Interface", "a \"%1\" element of an unknown kind inside the member '%2' was skipped.", "成员“%2”中一个未知种类的“%1”元素已跳过。"},
        {"Interface", "a \"%1\" element of an unknown kind was kept unread; saving writes it back as it was.", "一个未知种类的“%1”元素未经读取而保留；保存时按原样写回。"},
        {"Interface", "a \"%1\" element could not be read and was left out.", "“%1”元素无法读取，已略去。"},
        {"Interface", "a \"%1\" record that could not be read was left out.", "一条无法读取的“%1”记录已略去。"},
        {"Interface", "a \"%1\" element nested deeper than %2 packages was left out with everything in it.", "嵌套超过 %2 层包的“%1”元素已连同其全部内容略去。"},
        {"Interface", "the %1 '%2' was left out: the package already holds one of that name.", "%1“%2”已略去：包中已有同名者。"},
        {"Interface", "the package '%1' was left out: the model already holds one of that name.", "包“%1”已略去：模型中已有同名者。"},
        {"Interface", "a mark on the refused object '%1' on diagram '%2' was removed with it.", "被拒绝的对象“%1”在图“%2”上的标记已随之删除。"},
        {"Interface", "a placement on the diagram '%1' was removed: the element it showed was not found.", "图“%1”上的一个图形已删除：找不到它所显示的元素。"},
        {"Interface", "a placement was removed: the element it showed was not found.", "一个图形已删除：找不到它所显示的元素。"},
        {"Interface", "an object link on the diagram '%1' was removed: an element it points at was not found.", "图“%1”上的一个对象链接已删除：找不到它所指向的一个元素。"},
        {"Interface", "an object link was removed: an element it points at was not found.", "一个对象链接已删除：找不到它所指向的一个元素。"},
        {"Interface", "an activation on the diagram '%1' was removed: an element it points at was not found.", "图“%1”上的一个激活已删除：找不到它所指向的一个元素。"},
        {"Interface", "an activation was removed: an element it points at was not found.", "一个激活已删除：找不到它所指向的一个元素。"},
        {"Interface", "a destruction marker on the diagram '%1' was removed: an element it points at was not found.", "图“%1”上的一个销毁标记已删除：找不到它所指向的一个元素。"},
        {"Interface", "a destruction marker was removed: an element it points at was not found.", "一个销毁标记已删除：找不到它所指向的一个元素。"},
        {"Interface", "a mark on the diagram '%1' was removed: an element it points at was not found.", "图“%1”上的一个标记已删除：找不到它所指向的一个元素。"},
        {"Interface", "a mark was removed: an element it points at was not found.", "一个标记已删除：找不到它所指向的一个元素。"},
        {"Interface", "the classifier of the object '%1' was not found: the object keeps no attribute values.", "找不到对象“%1”的类元：该对象不保留属性值。"},
        {"Interface", "the classifier of the state '%1' was not found.", "找不到状态“%1”的类元。"},
        {"Interface", "the relation '%1' was removed: one of its ends was not found.", "关系“%1”已删除：找不到它的一端。"},
        {"Interface", "a placement of '%1' on the diagram '%2' is not shown: the library no longer holds it.", "“%1”在图“%2”上的图形未显示：库中已不再有它。"},
        {"Interface", "the relation '%1' was removed: the library no longer holds one of its ends.", "关系“%1”已删除：库中已不再有它的一端。"},
        {"Interface", "the object '%1' lost its classifier: the library no longer holds it.", "对象“%1”失去了它的类元：库中已不再有它。"},
        {"Interface", "the state '%1' lost its classifier: the library no longer holds it.", "状态“%1”失去了它的类元：库中已不再有它。"},
        {"Interface", "the relation '%1' is not shown: one of its ends lies outside the library. It is kept in the file, and a model that holds that end shows it.", "关系“%1”未显示：它的一端位于库之外。它保留在文件中，包含那一端的模型会显示它。"},
        {"Interface", "the relation '%1' of a linked library is not shown: one of its ends is not in this model. The library file keeps it.", "链接库的关系“%1”未显示：它的一端不在此模型中。库文件保留它。"},
        {"Interface", "the line on the diagram '%2' of the relation '%1' is not shown: the relation leads outside the library. It is kept in the file, and a model that holds its other end shows it.", "关系“%1”在图“%2”上的连线未显示：该关系通向库之外。它保留在文件中，包含其另一端的模型会显示它。"},
        {"Interface", "the line of the relation '%1' is not shown: the relation leads outside the library. It is kept in the file, and a model that holds its other end shows it.", "关系“%1”的连线未显示：该关系通向库之外。它保留在文件中，包含其另一端的模型会显示它。"},
        {"Interface", "the line on the diagram '%2' of the relation '%1' of a linked library is not shown: the relation's other end is not in this model. It is kept, and a model that holds that end shows it.", "链接库的关系“%1”在图“%2”上的连线未显示：该关系的另一端不在此模型中。它被保留，包含那一端的模型会显示它。"},
        {"Interface", "the line of the relation '%1' of a linked library is not shown: the relation's other end is not in this model. It is kept, and a model that holds that end shows it.", "链接库的关系“%1”的连线未显示：该关系的另一端不在此模型中。它被保留，包含那一端的模型会显示它。"},
        {"Interface", "a placement on the diagram '%1' is not shown: the element it shows lies outside the library. It is kept in the file, and a model that holds that element shows it.", "图“%1”上的一个图形未显示：它所显示的元素位于库之外。它保留在文件中，包含该元素的模型会显示它。"},
        {"Interface", "a placement is not shown: the element it shows lies outside the library. It is kept in the file, and a model that holds that element shows it.", "一个图形未显示：它所显示的元素位于库之外。它保留在文件中，包含该元素的模型会显示它。"},
        {"Interface", "a placement on the diagram '%1' of a linked library is not shown: the element it shows is not in this model. The library file keeps it.", "链接库在图“%1”上的一个图形未显示：它所显示的元素不在此模型中。库文件保留它。"},
        {"Interface", "a placement of a linked library is not shown: the element it shows is not in this model. The library file keeps it.", "链接库的一个图形未显示：它所显示的元素不在此模型中。库文件保留它。"},
        {"Interface", "%1 element(s) that the file refers to were not found; they are taken to belong to a library that could not be read, and the references to them are kept.", "找不到文件引用的 %1 个元素；它们被视为属于一个无法读取的库，对它们的引用已保留。"},
        {"Interface", "the file '%1' could not be read: %2.", "无法读取文件“%1”：%2。"},
        {"Interface", "the file '%1' is not a model file.", "文件“%1”不是模型文件。"},
        {"Interface", "the library '%1' could not be read (%2): the link to it is kept without contents and saved as it was.", "无法读取库“%1”（%2）：指向它的链接已保留，不含内容，并按原样保存。"},
        {"Interface", "the library '%1' ('%2') could not be read (%3): the link to it is kept without contents and saved as it was.", "无法读取库“%1”（“%2”）（%3）：指向它的链接已保留，不含内容，并按原样保存。"},
        {"Interface", "the library '%1' belongs to another copy of this project; the copy '%2', which lies beside this file as that one lies beside its copy, was read instead and is saved by that place.", "库“%1”属于此项目的另一个副本；已改为读取副本“%2”，它与此文件的相对位置正如那个库与其副本的相对位置，今后按该位置保存。"},
        {"Interface", "the library '%1' was not found there; it was read from '%2', where it lies relative to this file, and is saved by that place.", "在原位置找不到库“%1”；已从“%2”读取，它相对于此文件位于该处，今后按该位置保存。"},
        {nullptr, nullptr, nullptr},
    };
    return entries;
}
}
