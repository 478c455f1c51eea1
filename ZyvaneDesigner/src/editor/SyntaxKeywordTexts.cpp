#include "SyntaxKeywordTexts.h"

#include <array>

namespace {

// Each text: a blank, then every keyword followed by a comma (the stored
// form users may replace in the settings store).
const std::array<const char*, kSyntaxLanguageCount> kSyntaxKeywordTexts{{
    // _ADA: 81 words
    " abort,abs,abstract,accept,access,aliased,all,and,array,at,begin,body,case,constant,declare,"
    "delay,delta,digits,do,else,elsif,end,entry,exception,exit,for,function,generic,goto,if,in,"
    "interface,is,limited,loop,mod,new,not,null,of,or,others,out,overriding,package,pragma,private,"
    "procedure,protected,raise,range,record,rem,renames,requeue,return,reverse,select,separate,some,"
    "subtype,synchronized,tagged,task,terminate,then,type,until,use,when,while,with,xor,boolean,"
    "integer,natural,positive,float,character,string,duration,",
    // _AML: 0 words
    "",
    // _ASM: 347 words
    " eax,ebx,ecx,edx,ebp,esp,esi,edi,ax,bx,cx,dx,bp,sp,si,di,al,ah,bl,bh,cl,ch,dl,dh,cs,ds,es,fs,gs,"
    "ss,eip,eflags,cr0,cr2,cr3,cr4,dr0,dr1,dr2,dr3,dr6,dr7,st,mm0,mm1,mm2,mm3,mm4,mm5,mm6,mm7,xmm0,"
    "xmm1,xmm2,xmm3,xmm4,xmm5,xmm6,xmm7,aaa,aad,aam,aas,adc,add,and,arpl,bound,bsf,bsr,bswap,bt,btc,"
    "btr,bts,call,cbw,cdq,clc,cld,cli,clts,cmc,cmova,cmovb,cmove,cmovne,cmp,cmps,cmpsb,cmpsd,cmpsw,"
    "cmpxchg,cpuid,cwd,cwde,daa,das,dec,div,enter,hlt,idiv,imul,in,inc,ins,insb,insd,insw,int,into,"
    "invd,iret,iretd,ja,jae,jb,jbe,jc,jcxz,je,jecxz,jg,jge,jl,jle,jmp,jna,jnae,jnb,jnbe,jnc,jne,jng,"
    "jnge,jnl,jnle,jno,jnp,jns,jnz,jo,jp,jpe,jpo,js,jz,lahf,lar,lds,lea,leave,les,lfs,lgdt,lgs,lidt,"
    "lldt,lmsw,lock,lods,lodsb,lodsd,lodsw,loop,loope,loopne,loopnz,loopz,lsl,lss,ltr,mov,movs,movsb,"
    "movsd,movsw,movsx,movzx,mul,neg,nop,not,or,out,outs,outsb,outsd,outsw,pop,popa,popad,popf,popfd,"
    "push,pusha,pushad,pushf,pushfd,rcl,rcr,rdmsr,rdtsc,rep,repe,repne,repnz,repz,ret,retf,rol,ror,"
    "sahf,sal,sar,sbb,scas,scasb,scasd,scasw,seta,setae,setb,setbe,sete,setg,setge,setl,setle,setne,"
    "sgdt,shl,shld,shr,shrd,sidt,sldt,smsw,stc,std,sti,stos,stosb,stosd,stosw,str,sub,test,verr,verw,"
    "wait,wbinvd,wrmsr,xadd,xchg,xlat,xor,fabs,fadd,faddp,fchs,fcom,fcomp,fcompp,fdiv,fdivp,fdivr,"
    "fild,fist,fistp,fld,fld1,fldz,fmul,fmulp,fnop,fsqrt,fst,fstp,fsub,fsubp,fsubr,ftst,fxch,fwait,"
    "emms,movd,movq,paddb,paddw,paddd,psubb,psubw,psubd,pand,por,pxor,byte,word,dword,qword,tbyte,"
    "ptr,offset,near,far,short,seg,db,dw,dd,dq,dt,equ,org,end,proc,endp,segment,ends,assume,model,"
    "stack,data,code,const,include,public,extrn,extern,global,section,align,macro,endm,local,struc,"
    "if,else,endif,ifdef,ifndef,times,resb,resw,resd,",
    // _BASIC: 117 words
    " Alias,And,Any,As,Base,Boolean,ByRef,Byte,ByVal,Call,Case,CBool,CByte,CCur,CDate,CDbl,CInt,CLng,"
    "Close,Const,CSng,CStr,Currency,CVar,Date,Declare,DefInt,DefLng,DefStr,Dim,Do,Double,Each,Else,"
    "ElseIf,End,Enum,Eqv,Erase,Error,Event,Exit,Explicit,False,For,Friend,Function,Get,Global,GoSub,"
    "GoTo,If,Imp,Implements,In,Input,Integer,Is,Let,Lib,Like,Line,Load,Lock,Long,Loop,LSet,Me,Mod,"
    "New,Next,Not,Nothing,Null,Object,On,Open,Option,Optional,Or,Output,Preserve,Print,Private,"
    "Property,Public,Put,RaiseEvent,Random,Read,ReDim,Resume,Return,RSet,Seek,Select,Set,Single,"
    "Static,Step,Stop,String,Sub,Then,To,True,Type,TypeOf,Unload,Until,Variant,Wend,While,With,"
    "WithEvents,Write,Xor,",
    // _BATCH: 68 words
    " do,echo,errorlevel,exist,for,goto,if,in,not,off,on,pause,set,shift,call,cd,chdir,cls,copy,del,"
    "dir,erase,exit,md,mkdir,move,path,prompt,rd,rename,ren,rmdir,setlocal,endlocal,start,title,type,"
    "ver,verify,vol,choice,find,findstr,more,sort,attrib,xcopy,format,label,date,time,pushd,popd,"
    "assoc,ftype,color,else,defined,equ,neq,lss,leq,gtr,geq,nul,con,prn,aux,",
    // _BLUE: 61 words
    " class,is,uses,internal,const,var,routines,creation,deferred,enum,end,if,then,else,elsif,loop,"
    "exit,return,assert,do,pre,post,invariant,true,false,nil,and,or,not,xor,integer,real,boolean,"
    "string,char,array,of,new,self,super,return,interface,manifest,export,private,public,result,for,"
    "in,unless,while,forall,print,input,output,this,extends,implements,when,case,default,",
    // _CLIPPER: 148 words
    " .and.,.f.,.not.,.or.,.t.,accept,alias,all,announce,append,average,begin,box,break,call,cancel,"
    "case,clear,close,commit,continue,copy,count,create,declare,default,delete,dir,display,do,else,"
    "elseif,end,endcase,enddo,endif,endsequence,erase,exit,external,field,file,for,function,get,go,"
    "goto,if,index,init,input,join,keyboard,label,list,local,locate,loop,memvar,menu,next,note,"
    "otherwise,pack,parameters,private,procedure,public,quit,read,recall,recover,reindex,release,"
    "rename,replace,restore,return,run,save,say,screen,seek,select,sequence,set,skip,sort,static,"
    "store,sum,text,to,total,type,unlock,update,use,wait,while,with,zap,aadd,abs,array,asc,at,bof,"
    "chr,ctod,date,day,deleted,dow,dtoc,dtos,empty,eof,eval,exp,found,iif,int,len,lower,ltrim,max,"
    "min,month,pcount,padl,padr,recno,reccount,replicate,round,rtrim,space,sqrt,str,substr,time,trim,"
    "type,upper,val,valtype,year,",
    // _COBOL: 218 words
    " ACCEPT,ACCESS,ADD,ADVANCING,AFTER,ALL,ALPHABETIC,ALSO,ALTER,ALTERNATE,AND,ARE,AREA,ASCENDING,"
    "ASSIGN,AT,AUTHOR,BEFORE,BINARY,BLANK,BLOCK,BOTTOM,BY,CALL,CANCEL,CHARACTER,CHARACTERS,CLASS,"
    "CLOSE,CODE,COLLATING,COLUMN,COMMA,COMP,COMPUTATIONAL,COMPUTE,CONFIGURATION,CONTAINS,CONTENT,"
    "CONTINUE,CONVERTING,COPY,CORRESPONDING,COUNT,CURRENCY,DATA,DATE,DAY,DECIMAL-POINT,DECLARATIVES,"
    "DELETE,DELIMITED,DELIMITER,DEPENDING,DESCENDING,DISPLAY,DIVIDE,DIVISION,DOWN,DUPLICATES,DYNAMIC,"
    "ELSE,END,END-ADD,END-CALL,END-COMPUTE,END-DELETE,END-DIVIDE,END-EVALUATE,END-IF,END-MULTIPLY,"
    "END-PERFORM,END-READ,END-RETURN,END-REWRITE,END-SEARCH,END-START,END-STRING,END-SUBTRACT,"
    "END-UNSTRING,END-WRITE,ENVIRONMENT,EQUAL,ERROR,EVALUATE,EXCEPTION,EXIT,EXTEND,FD,FILE,"
    "FILE-CONTROL,FILLER,FIRST,FOR,FROM,GIVING,GO,GOBACK,GREATER,GROUP,HIGH-VALUE,HIGH-VALUES,I-O,"
    "I-O-CONTROL,IDENTIFICATION,IF,IN,INDEX,INDEXED,INITIAL,INITIALIZE,INPUT,INPUT-OUTPUT,INSPECT,"
    "INTO,INVALID,IS,JUST,JUSTIFIED,KEY,LABEL,LEADING,LESS,LINAGE,LINE,LINES,LINKAGE,LOW-VALUE,"
    "LOW-VALUES,MERGE,MODE,MOVE,MULTIPLY,NEGATIVE,NEXT,NO,NOT,NUMERIC,OCCURS,OF,OFF,OMITTED,ON,OPEN,"
    "OR,ORDER,ORGANIZATION,OTHER,OUTPUT,OVERFLOW,PAGE,PERFORM,PIC,PICTURE,POINTER,POSITIVE,PROCEDURE,"
    "PROGRAM,PROGRAM-ID,QUOTE,QUOTES,RANDOM,READ,RECORD,RECORDS,REDEFINES,RELATIVE,RELEASE,REMAINDER,"
    "REPLACING,RETURN,REWRITE,ROUNDED,RUN,SEARCH,SECTION,SELECT,SENTENCE,SEQUENTIAL,SET,SIGN,SIZE,"
    "SORT,SOURCE-COMPUTER,SPACE,SPACES,STANDARD,START,STATUS,STOP,STRING,SUBTRACT,TALLYING,THAN,THEN,"
    "THROUGH,THRU,TIMES,TO,TOP,TRAILING,TRUE,UNSTRING,UNTIL,UP,UPON,USAGE,USING,VALUE,VALUES,VARYING,"
    "WHEN,WITH,WORKING-STORAGE,WRITE,ZERO,ZEROES,ZEROS,",
    // _CPP: 118 words
    " #define,#else,#elif,#elseif,#endif,#error,#if,#ifdef,#ifndef,#import,#include,#line,#pragma,"
    "#undef,#using,__asm,__based,__cdecl,__declspec,__except,__fastcall,__finally,__forceinline,"
    "__inline,__int8,__int16,__int32,__int64,__leave,__stdcall,__try,__uuidof,alignas,alignof,and,"
    "and_eq,asm,auto,bitand,bitor,bool,break,case,catch,char,char16_t,char32_t,class,compl,const,"
    "const_cast,constexpr,continue,decltype,default,delete,do,double,dynamic_cast,else,enum,explicit,"
    "export,extern,false,float,for,friend,goto,if,inline,int,long,mutable,namespace,new,noexcept,not,"
    "not_eq,nullptr,operator,or,or_eq,private,protected,public,register,reinterpret_cast,return,"
    "short,signed,sizeof,static,static_assert,static_cast,struct,switch,template,this,thread_local,"
    "throw,true,try,typedef,typeid,typename,union,unsigned,using,virtual,void,volatile,wchar_t,while,"
    "xor,xor_eq,override,final,",
    // _CSHAPE: 115 words
    " #define,#else,#elif,#elseif,#endif,#error,#if,#ifdef,#ifndef,#import,#include,#line,#pragma,"
    "#undef,#using,#region,#endregion,#warning,__asm,__based,__cdecl,__declspec,__except,__fastcall,"
    "__finally,__forceinline,__inline,__int8,__int16,__int32,__int64,__leave,__stdcall,__try,"
    "__uuidof,abstract,as,base,bool,break,byte,case,catch,char,checked,class,const,continue,decimal,"
    "default,delegate,do,double,else,enum,event,explicit,extern,false,finally,fixed,float,for,"
    "foreach,goto,if,implicit,in,int,interface,internal,is,lock,long,namespace,new,null,object,"
    "operator,out,override,params,private,protected,public,readonly,ref,return,sbyte,sealed,short,"
    "sizeof,stackalloc,static,string,struct,switch,this,throw,true,try,typeof,uint,ulong,unchecked,"
    "unsafe,ushort,using,virtual,void,volatile,while,get,set,value,",
    // _DATAFLEX: 129 words
    " abs,accept,acos,append_output,arc,ascii,asin,atan,attach,begin,blankform,boolean,break,calc,"
    "call,case,cd_end_object,cd_popup_object,center,character,chain,clear,close_input,close_output,"
    "cmdline,constrain,cos,date,decrement,define,delegate,delete,diskfree,dos,else,end,end_class,"
    "end_function,end_object,end_procedure,entagain,entry,entry_item,error,exp,find,for,forward,from,"
    "function,get,gosub,goto,gotoxy,graphics,if,ifchange,increment,indicate,indicator,input,insert,"
    "integer,is,left,length,log,lowercase,mid,move,name,number,object,on_item,on_key,open,output,pad,"
    "page,pos,print,procedure,property,read,real,recnum,register,relate,repeat,replace,return,right,"
    "round,runprogram,save,saverecord,send,set,show,showln,sin,sqrt,string,sysdate,tan,to,trim,"
    "uppercase,until,while,write,writeln,zerofile,class,function_return,local,global_variable,self,"
    "current_object,focus,activate,deactivate,item_count,value,current_item,next,previous,"
    "forward_send,broadcast,",
    // _EIFFEL: 112 words
    " and,as,check,class,Clone,creation,debug,deferred,do,else,elseif,end,ensure,expanded,export,"
    "external,false,feature,from,frozen,if,implies,indexing,infix,inherit,inspect,invariant,is,like,"
    "local,loop,not,obsolete,old,once,or,prefix,redefine,rename,require,rescue,retry,select,separate,"
    "strip,then,true,undefine,unique,until,variant,when,xor,Current,Result,Void,Precursor,create,"
    "agent,attached,detachable,note,convert,reference,attribute,across,all,some,BOOLEAN,CHARACTER,"
    "INTEGER,REAL,DOUBLE,STRING,ARRAY,ANY,NONE,POINTER,LIST,io,print,put_string,put_integer,new_line,"
    "make,default_create,copy,twin,equal,is_equal,deep_clone,deep_twin,standard_equal,standard_copy,"
    "out,tagged_out,conforms_to,same_type,generating_type,count,item,put,extend,force,wipe_out,"
    "is_empty,first,last,start,forth,after,before,",
    // _FORTRAN: 181 words
    " ALLOCATABLE,CHARACTER,COMMON,COMPLEX,DATA,DIMENSION,DOUBLE,EQUIVALENCE,EXTERNAL,IMPLICIT,"
    "INTEGER,INTRINSIC,LOGICAL,PARAMETER,POINTER,PRECISION,REAL,SAVE,TARGET,TYPE,ALLOCATE,ASSIGN,"
    "BACKSPACE,BLOCK,CALL,CASE,CLOSE,CONTAINS,CONTINUE,CYCLE,DEALLOCATE,DEFAULT,DO,ELSE,ELSEIF,"
    "ELSEWHERE,END,ENDDO,ENDIF,ENDFILE,ENTRY,EXIT,FORMAT,FUNCTION,GOTO,IF,IN,INOUT,INQUIRE,INTENT,"
    "INTERFACE,MODULE,NAMELIST,NONE,NULLIFY,ONLY,OPEN,OPERATOR,OPTIONAL,OUT,PAUSE,PRINT,PRIVATE,"
    "PROCEDURE,PROGRAM,PUBLIC,READ,RECURSIVE,RESULT,RETURN,REWIND,SELECT,SEQUENCE,STOP,SUBROUTINE,"
    "THEN,USE,WHERE,WHILE,WRITE,.AND.,.OR.,.NOT.,.EQ.,.NE.,.LT.,.LE.,.GT.,.GE.,.TRUE.,.FALSE.,.EQV.,"
    ".NEQV.,ABS,ACHAR,ACOS,AIMAG,AINT,ALL,ANINT,ANY,ASIN,ASSOCIATED,ATAN,ATAN2,BTEST,CEILING,CHAR,"
    "CMPLX,CONJG,COS,COSH,COUNT,CSHIFT,DBLE,DIGITS,DIM,DOT_PRODUCT,DPROD,EOSHIFT,EPSILON,EXP,"
    "EXPONENT,FLOOR,FRACTION,HUGE,IACHAR,IAND,IBCLR,IBITS,IBSET,ICHAR,IEOR,INDEX,INT,IOR,ISHFT,KIND,"
    "LBOUND,LEN,LEN_TRIM,LGE,LGT,LLE,LLT,LOG,LOG10,MATMUL,MAX,MAXLOC,MAXVAL,MERGE,MIN,MINLOC,MINVAL,"
    "MOD,MODULO,NINT,NOT,PACK,PRESENT,PRODUCT,RANGE,RESHAPE,SCAN,SHAPE,SIGN,SIN,SINH,SIZE,SQRT,SUM,"
    "TAN,TANH,TINY,TRANSFER,TRANSPOSE,TRIM,UBOUND,UNPACK,VERIFY,",
    // _HLBL: 46 words
    " AND,ARRAY,AS,ASM,BEGIN,BOOLEAN,BY,CASE,CONST,DIV,DO,DOWNTO,ELSE,ELSIF,END,EXIT,FALSE,FOR,"
    "FUNCTION,GOTO,IF,IMPORT,IN,INTEGER,LOOP,MOD,MODULE,NOT,OF,OR,PROCEDURE,RECORD,REPEAT,RETURN,SET,"
    "STRING,THEN,TO,TRUE,TYPE,UNTIL,VAR,WHILE,WITH,#define,#include,",
    // _HTML: 202 words
    " center,codebase,quality,pluginspage,embed,a,abbr,acronym,address,applet,area,b,base,basefont,"
    "bdo,big,blockquote,body,br,button,caption,cite,code,col,colgroup,dd,del,dfn,dir,div,dl,dt,em,"
    "fieldset,font,form,frame,frameset,h1,h2,h3,h4,h5,h6,head,hr,html,i,iframe,img,input,ins,isindex,"
    "kbd,label,legend,li,link,map,menu,meta,noframes,noscript,object,ol,optgroup,option,p,param,pre,"
    "q,s,samp,script,select,small,span,strike,strong,style,sub,sup,table,tbody,td,textarea,tfoot,th,"
    "thead,title,tr,tt,u,ul,var,abbr,accept,action,align,alink,alt,archive,axis,background,bgcolor,"
    "border,cellpadding,cellspacing,char,charset,checked,cite,class,classid,clear,color,cols,colspan,"
    "compact,content,coords,data,datetime,declare,defer,dir,disabled,enctype,face,for,frameborder,"
    "headers,height,href,hreflang,hspace,http-equiv,id,ismap,lang,language,link,longdesc,"
    "marginheight,marginwidth,maxlength,media,method,multiple,name,nohref,noresize,noshade,nowrap,"
    "onblur,onchange,onclick,ondblclick,onfocus,onkeydown,onkeypress,onkeyup,onload,onmousedown,"
    "onmousemove,onmouseout,onmouseover,onmouseup,onreset,onselect,onsubmit,onunload,profile,"
    "readonly,rel,rev,rows,rowspan,rules,scheme,scope,scrolling,selected,shape,size,span,src,standby,"
    "start,summary,tabindex,target,text,type,usemap,valign,value,valuetype,version,vlink,vspace,"
    "width,",
    // _INI: 0 words
    "",
    // _JAVA: 48 words
    " abstract,boolean,break,byte,case,catch,char,class,const,continue,default,do,double,else,"
    "extends,final,finally,float,for,goto,if,implements,import,instanceof,int,interface,long,native,"
    "new,package,private,protected,public,return,short,static,strictfp,super,switch,synchronized,"
    "this,throw,throws,transient,try,void,volatile,while,",
    // _JSP: 54 words
    " abstract,boolean,break,byte,case,catch,char,class,const,continue,default,do,double,else,"
    "extends,final,finally,float,for,goto,if,implements,import,instanceof,int,interface,long,native,"
    "new,package,private,protected,public,return,short,static,strictfp,super,switch,synchronized,"
    "this,throw,throws,transient,try,void,volatile,while,true,false,null,include,page,taglib,",
    // _LIMBO: 41 words
    " adt,alt,break,case,continue,cyclic,do,else,exit,fn,for,hd,if,implement,import,include,len,list,"
    "load,module,nil,of,or,pick,ref,return,self,spawn,tagof,tl,to,type,while,array,big,byte,chan,con,"
    "int,real,string,",
    // _LISP: 114 words
    " ABS,ADD1,AND,APPEND,APPLY,ASSOC,ATOM,BOUNDP,CAR,CDR,CAAR,CADR,CDAR,CDDR,CADDR,COND,CONS,DEFUN,"
    "DEFVAR,DEFPARAMETER,DEFCONSTANT,DEFMACRO,DEFSTRUCT,DEFCLASS,DEFMETHOD,DEFGENERIC,DO,DOLIST,"
    "DOTIMES,EQ,EQL,EQUAL,EVAL,EVENP,EXPT,FIRST,FLET,FUNCALL,FUNCTION,GET,GO,IF,LABELS,LAMBDA,LAST,"
    "LENGTH,LET,LET*,LIST,LISTP,LOOP,MAPC,MAPCAR,MAPCAN,MAPLIST,MAX,MEMBER,MIN,MINUSP,MOD,NCONC,NIL,"
    "NOT,NTH,NTHCDR,NULL,NUMBERP,ODDP,OR,PLUSP,PRINC,PRINT,PROG,PROG1,PROGN,PUSH,POP,PUTPROP,QUOTE,"
    "READ,REMOVE,REST,RETURN,REVERSE,RPLACA,RPLACD,SECOND,SET,SETF,SETQ,SORT,STRINGP,SUB1,SUBST,"
    "SYMBOLP,T,TERPRI,THIRD,UNLESS,WHEN,ZEROP,FORMAT,CATCH,THROW,BLOCK,TAGBODY,UNWIND-PROTECT,"
    "MULTIPLE-VALUE-BIND,VALUES,ASSOC-IF,FIND,POSITION,COUNT,REDUCE,",
    // _MODULA2: 69 words
    " and,begin,by,case,const,definition,div,do,else,elsif,end,exit,export,for,from,if,"
    "implementation,import,in,loop,mod,module,not,of,or,pointer,procedure,qualified,record,repeat,"
    "return,set,then,to,type,until,var,while,with,abs,bitset,boolean,cap,cardinal,char,chr,dec,excl,"
    "false,float,halt,high,inc,incl,integer,long,longint,longreal,max,min,nil,odd,ord,proc,real,size,"
    "true,trunc,val,",
    // _OBJECTPASCAL: 117 words
    " Absolute,Abstract,And,Array,As,Asm,Assembler,At,Automated,Begin,Case,Cdecl,Class,Const,"
    "Constructor,Default,Destructor,Dispid,Dispinterface,Div,Do,Downto,Dynamic,Else,End,Except,"
    "Export,Exports,External,Far,File,Finalization,Finally,For,Forward,Function,Goto,If,"
    "Implementation,In,Index,Inherited,Initialization,Inline,Interface,Is,Label,Library,Message,Mod,"
    "Name,Near,Nil,Nodefault,Not,Object,Of,On,Or,Out,Overload,Override,Packed,Pascal,Private,"
    "Procedure,Program,Property,Protected,Public,Published,Raise,Read,Readonly,Record,Register,"
    "Reintroduce,Repeat,Resident,Resourcestring,Safecall,Set,Shl,Shr,Stdcall,Stored,String,Then,"
    "Threadvar,To,Try,Type,Unit,Until,Uses,Var,Virtual,While,With,Write,Writeonly,Xor,Boolean,"
    "Integer,Cardinal,Char,Real,Double,Extended,Byte,Word,Pointer,Variant,True,False,Result,Self,",
    // _PARADOX: 132 words
    " and,as,case,caseInsensitive,create,database,delete,descending,dynarray,else,endCase,endFor,"
    "endForEach,endIf,endMethod,endProc,endQuery,endScan,endSwitch,endTry,endWhile,for,forEach,from,"
    "if,iif,in,indexStruct,is,key,like,loop,method,not,of,on,onFail,or,otherwise,passEvent,proc,"
    "query,quitLoop,record,return,scan,step,struct,switch,tag,then,to,try,type,uses,var,where,while,"
    "with,without,array,anytype,currency,date,datetime,graphic,logical,longint,memo,number,point,"
    "smallint,string,time,timestamp,tcursor,table,form,report,library,script,uiObject,menu,popupMenu,"
    "session,system,dialog,message,msgInfo,msgStop,msgQuestion,open,close,attach,moveTo,action,"
    "insertRecord,postRecord,edit,endEdit,locate,home,end,nextRecord,priorRecord,isEmpty,nRecords,"
    "fieldName,fieldType,self,container,active,lastMouseClicked,subject,sleep,beep,execute,doDefault,"
    "disableDefault,enableDefault,isAssigned,blank,errorShow,errorMessage,fail,constant,true,false,"
    "Yes,No,Ok,Cancel,",
    // _PERL: 211 words
    " __DATA__,__END__,__FILE__,__LINE__,accept,alarm,and,atan2,bind,binmode,bless,caller,chdir,"
    "chmod,chomp,chop,chown,chr,chroot,close,closedir,cmp,connect,continue,cos,crypt,dbmclose,"
    "dbmopen,defined,delete,die,do,dump,each,else,elsif,eof,eq,eval,exec,exists,exit,exp,fcntl,"
    "fileno,flock,for,foreach,fork,format,formline,ge,getc,getlogin,getpeername,getpgrp,getppid,"
    "getpriority,glob,gmtime,goto,grep,gt,hex,if,import,index,int,ioctl,join,keys,kill,last,lc,"
    "lcfirst,le,length,link,listen,local,localtime,log,lstat,lt,m,map,mkdir,msgctl,msgget,msgrcv,"
    "msgsnd,my,ne,next,no,not,oct,open,opendir,or,ord,our,pack,package,pipe,pop,pos,print,printf,"
    "prototype,push,q,qq,qr,quotemeta,qw,qx,rand,read,readdir,readline,readlink,readpipe,recv,redo,"
    "ref,rename,require,reset,return,reverse,rewinddir,rindex,rmdir,s,scalar,seek,seekdir,select,"
    "semctl,semget,semop,send,setpgrp,setpriority,shift,shmctl,shmget,shmread,shmwrite,shutdown,sin,"
    "sleep,socket,socketpair,sort,splice,split,sprintf,sqrt,srand,stat,study,sub,substr,symlink,"
    "syscall,sysopen,sysread,sysseek,system,syswrite,tell,telldir,tie,tied,time,times,tr,truncate,uc,"
    "ucfirst,umask,undef,unless,unlink,unpack,unshift,untie,until,use,utime,values,vec,wait,waitpid,"
    "wantarray,warn,while,write,x,xor,y,BEGIN,END,STDIN,STDOUT,STDERR,ARGV,ENV,INC,",
    // _PHP: 55 words
    " __FILE__,__LINE__,BOOL,BREAK,CASE,CLASS,CONST,CONTINUE,DEFAULT,DEFINE,DO,DOUBLE,ECHO,ELSE,"
    "ELSEIF,EMPTY,ENDFOR,ENDIF,ENDSWITCH,ENDWHILE,EXTENDS,FALSE,FLOAT,FOR,FOREACH,FUNCTION,GLOBAL,IF,"
    "INCLUDE,INT,INTEGER,ISSET,LIST,NEW,NULL,OBJECT,PRINT,REQUIRE,RETURN,STATIC,STRING,SWITCH,TRUE,"
    "UNSET,VAR,WHILE,ABSTRACT,INTERFACE,IMPLEMENTS,PUBLIC,PRIVATE,PROTECTED,TRY,CATCH,THROW,",
    // _PL1: 164 words
    " act,activate,alloc,allocate,begin,binary,bit,by,call,char,character,close,complex,controlled,"
    "data,dcl,decimal,declare,default,define,defined,delay,delete,dim,dimension,display,do,edit,else,"
    "end,endfile,entry,environment,error,exit,external,file,finish,fixed,float,format,free,from,get,"
    "go,goto,if,in,init,initial,input,internal,into,irreducible,key,keyed,label,like,list,locate,"
    "main,noprint,nosize,offset,on,open,options,other,output,overflow,pic,picture,pointer,print,"
    "procedure,proc,put,read,record,recursive,reducible,refer,release,repeat,return,returns,reverse,"
    "revert,rewrite,select,set,signal,size,static,stop,stream,string,structure,subscriptrange,system,"
    "then,to,transmit,undefinedfile,underflow,until,update,varying,wait,when,while,write,zerodivide,"
    "abs,addr,after,all,allocation,any,before,binaryvalue,bool,ceil,char,copy,cos,date,dim,empty,exp,"
    "floor,hbound,high,index,lbound,length,log,low,max,min,mod,null,onchar,oncode,onfile,onkey,onloc,"
    "onsource,plretc,pointer,product,round,search,sign,sin,sqrt,string,substr,sum,time,translate,"
    "trim,unspec,verify,",
    // _PROGRESS: 25 words
    " BIN,BYTE,CHAR,CHARACTER,COM-HANDLE,DATE,DECIMAL,HANDLE,INTEGER,LOGICAL,LONG,RAW,RECID,ROWID,"
    "SHORT,WIDGET-HANDLE,DEFINE,VARIABLE,FOR,EACH,FIND,DISPLAY,UPDATE,CREATE,DELETE,",
    // _PYTHON: 37 words
    " and,assert,break,class,continue,def,del,elif,else,except,exec,finally,for,from,global,if,"
    "import,in,is,lambda,not,or,pass,print,raise,return,try,while,yield,None,True,False,with,as,"
    "nonlocal,async,await,",
    // _REBOL: 137 words
    " about,absolute,add,alias,all,and,any,append,array,at,attempt,back,bind,break,catch,change,"
    "charset,clear,comment,compose,context,copy,decode,delete,detab,difference,do,does,either,else,"
    "empty?,entab,equal?,exclude,exit,false,find,first,foreach,forever,form,format,forskip,func,"
    "function,get,greater?,halt,head,head?,if,in,index?,info?,input,insert,intersect,join,last,"
    "length?,lesser?,load,loop,lowercase,make,max,min,mold,negate,next,none,not,now,or,parse,pick,"
    "poke,prin,print,probe,protect,query,quit,random,read,recycle,reduce,reform,rejoin,remove,repeat,"
    "repend,replace,return,reverse,save,second,select,send,set,skip,sort,source,split,switch,tail,"
    "tail?,third,throw,to,trace,trim,true,try,union,unique,unless,unset,until,uppercase,use,value?,"
    "wait,while,write,xor,block!,string!,integer!,decimal!,logic!,word!,file!,url!,object!,function!,"
    "none!,",
    // _REXX: 117 words
    " address,arg,by,call,digits,do,drop,else,end,engineering,exit,expose,for,forever,form,fuzz,if,"
    "interpret,iterate,leave,nop,numeric,off,on,options,otherwise,parse,procedure,pull,push,queue,"
    "return,say,scientific,select,signal,source,then,to,trace,until,upper,value,var,version,when,"
    "while,with,abbrev,abs,bitand,bitor,bitxor,b2x,center,centre,changestr,charin,charout,chars,"
    "compare,condition,copies,countstr,c2d,c2x,datatype,date,delstr,delword,errortext,format,insert,"
    "lastpos,left,length,linein,lineout,lines,max,min,overlay,pos,queued,random,reverse,right,sign,"
    "sourceline,space,stream,strip,substr,subword,symbol,time,translate,trunc,verify,word,wordindex,"
    "wordlength,wordpos,words,xrange,x2b,x2c,x2d,rc,result,sigl,novalue,syntax,halt,error,failure,"
    "notready,",
    // _RUBY: 99 words
    " alias,and,begin,BEGIN,break,case,class,def,defined?,do,else,elsif,end,END,ensure,false,for,if,"
    "in,module,next,nil,not,or,redo,rescue,retry,return,self,super,then,true,undef,unless,until,when,"
    "while,yield,__FILE__,__LINE__,__method__,attr,attr_accessor,attr_reader,attr_writer,include,"
    "extend,require,require_relative,load,lambda,proc,puts,print,p,gets,raise,loop,catch,throw,"
    "private,protected,public,module_function,new,initialize,each,map,select,reject,inject,collect,"
    "times,upto,downto,to_s,to_i,to_a,to_f,length,size,freeze,frozen?,dup,clone,Array,Hash,String,"
    "Integer,Float,Symbol,Object,Kernel,Comparable,Enumerable,Struct,Proc,Exception,StandardError,",
    // _SMALLTALK: 71 words
    " and,at,collect,do,ifFalse,ifTrue,ifTrue:ifFalse:,ifFalse:ifTrue:,inject,into,isNil,notNil,or,"
    "reject,select,self,super,nil,true,false,thisContext,whileTrue,whileFalse,timesRepeat,to,by,new,"
    "value,yourself,printString,printOn,displayString,class,subclass,instanceVariableNames,"
    "classVariableNames,poolDictionaries,category,add,remove,includes,size,isEmpty,notEmpty,first,"
    "last,detect,ifNone,asString,asSymbol,asArray,asOrderedCollection,Object,Array,String,Symbol,"
    "OrderedCollection,Set,Bag,Dictionary,Integer,Float,Boolean,Character,Transcript,show,cr,tab,"
    "space,error,halt,",
    // _SQL: 106 words
    " 1CE,1OL,ABS,AFTER,ALTER,ADD,ALL,AND,ANY,AS,ASC,AVG,BEGIN,BETWEEN,BY,CASCADE,CASE,CAST,CHAR,"
    "CHARACTER,CHECK,CLOSE,COLUMN,COMMIT,CONSTRAINT,COUNT,CREATE,CROSS,CURSOR,DATABASE,DATE,DECIMAL,"
    "DECLARE,DEFAULT,DELETE,DESC,DISTINCT,DROP,ELSE,END,ESCAPE,EXCEPT,EXEC,EXECUTE,EXISTS,FETCH,"
    "FLOAT,FOR,FOREIGN,FROM,FULL,FUNCTION,GRANT,GROUP,HAVING,IN,INDEX,INNER,INSERT,INT,INTEGER,"
    "INTERSECT,INTO,IS,JOIN,KEY,LEFT,LIKE,MAX,MIN,NOT,NULL,NUMERIC,ON,OPEN,OR,ORDER,OUTER,PRIMARY,"
    "PROCEDURE,REFERENCES,REVOKE,RIGHT,ROLLBACK,SELECT,SET,SMALLINT,SUM,TABLE,THEN,TIME,TIMESTAMP,TO,"
    "TRANSACTION,TRIGGER,UNION,UNIQUE,UPDATE,USER,VALUES,VARCHAR,VIEW,WHEN,WHERE,WITH,WORK,",
    // _VHDL: 118 words
    " abs,access,after,alias,all,and,architecture,array,assert,attribute,begin,block,body,buffer,bus,"
    "case,component,configuration,constant,disconnect,downto,else,elsif,end,entity,exit,file,for,"
    "function,generate,generic,group,guarded,if,impure,in,inertial,inout,is,label,library,linkage,"
    "literal,loop,map,mod,nand,new,next,nor,not,null,of,on,open,or,others,out,package,port,postponed,"
    "procedure,process,pure,range,record,register,reject,rem,report,return,rol,ror,select,severity,"
    "shared,signal,sla,sll,sra,srl,subtype,then,to,transport,type,unaffected,units,until,use,"
    "variable,wait,when,while,with,xnor,xor,bit,bit_vector,boolean,character,integer,natural,"
    "positive,real,string,time,std_logic,std_logic_vector,std_ulogic,signed,unsigned,rising_edge,"
    "falling_edge,ieee,std_logic_1164,numeric_std,work,",
    // _XML: 16 words
    " !DOCTYPE,!ENTITY,!ELEMENT,!ATTLIST,!NOTATION,?xml,CDATA,PCDATA,#PCDATA,#REQUIRED,#IMPLIED,"
    "#FIXED,ID,IDREF,NMTOKEN,xmlns,",
}};

}  // namespace

const char* GetSyntaxBuiltInKeywordText(SyntaxLanguage index)
{
    return IsSyntaxLanguageWithTables(index) ? kSyntaxKeywordTexts[static_cast<std::size_t>(index)] : "";
}
