/****************************************************************************
** Meta object code from reading C++ file 'Widgets.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/platform/ui/Widgets.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'Widgets.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Pairs with QT_WARNING_POP and QT_END_MOC_NAMESPACE on the last lines. Between the two ends
// deprecation warnings are off, so dispatch code that names a deprecated member still compiles
// quietly, and the setting does not leak past the pop.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
// Name table for ui::Element: one block with the offset and length pairs first and the characters
// after them. The metadata array below refers to names by their position in this table, so 5 means
// the sixth entry, "visible". Reordering entries here without renumbering that array would give
// members the wrong names.
struct qt_meta_stringdata_ui__Element_t {
    // Two values per string, so 14 slots serve seven strings. With a four-byte uint this part
    // takes 56 bytes, and the first character sits right after it.
    uint offsetsAndSizes[14];
    // Sized as the text length plus the terminating zero: "ui::Element" has 11 characters, hence
    // 12. The next string therefore starts at character offset 12, which is the number its literal
    // entry below has to carry.
    char stringdata0[12];
    char stringdata1[15];
    char stringdata2[1];
    char stringdata3[15];
    char stringdata4[6];
    char stringdata5[8];
    char stringdata6[5];
};
// Expands to an offset and a length. The offset counts from the start of the whole struct, so the
// size of the pair array is added: QT_MOC_LITERAL(12, 14) gives 68 and 14 when uint has four
// bytes. The macro is undefined after the table because each class needs its own struct name in
// the sizeof.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__Element_t::offsetsAndSizes) + ofs), len 
// Built from constants only, so the names are in place before any dynamic initialiser runs and the
// meta-object can be used during start-up. The lengths in the pairs leave out the terminating
// zero, whereas the array sizes in the struct include it.
Q_CONSTINIT static const qt_meta_stringdata_ui__Element_t qt_meta_stringdata_ui__Element = {
    {
        QT_MOC_LITERAL(0, 11),  // "ui::Element"
        QT_MOC_LITERAL(12, 14),  // "visibleChanged"
        QT_MOC_LITERAL(27, 0),  // ""
        QT_MOC_LITERAL(28, 14),  // "focusRequested"
        QT_MOC_LITERAL(43, 5),  // "focus"
        QT_MOC_LITERAL(49, 7),  // "visible"
        QT_MOC_LITERAL(57, 4)   // "name"
    },
    "ui::Element",
    "visibleChanged",
    "",
    "focusRequested",
    "focus",
    "visible",
    "name"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Element's member table as flat numbers. The header takes 14 slots, so methods begin at 14. Three
// records of six slots reach 32, where the parameter lists start; with no arguments each list is
// one slot for the return type, so properties begin at 35. Two records of five slots end at 45,
// the eod slot. Adding a member shifts the offsets of what follows it.
Q_CONSTINIT static const uint qt_meta_data_ui__Element[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       3,   14, // methods
       2,   35, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   32,    2, 0x06,    3 /* Public */,
       3,    0,   33,    2, 0x06,    4 /* Public */,

 // methods: name, argc, parameters, tag, flags, initial metatype offsets
       4,    0,   34,    2, 0x02,    5 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,

 // methods: parameters
    QMetaType::Void,

 // properties: name, type, flags
       5, QMetaType::Bool, 0x00015103, uint(0), 0,
       6, QMetaType::QString, 0x00015401, uint(-1), 0,

       0        // eod
};

// Ties the tables together and links to QObject's meta-object, which is how a lookup for a name
// Element lacks carries on in the base class. The metatype list holds the properties, then the
// class itself, then the methods, so the first method type is at index 3, matching the last column
// of the visibleChanged row. Types marked true_type must be complete; those marked false_type may
// stay incomplete.
Q_CONSTINIT const QMetaObject ui::Element::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_ui__Element.offsetsAndSizes,
    qt_meta_data_ui__Element,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__Element_t,
        // property 'visible'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'name'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Element, std::true_type>,
        // method 'visibleChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'focusRequested'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'focus'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

// Entry point for calls by number. _id is local to Element and counts from zero, with base-class
// members already taken off by qt_metacall. What _a holds depends on _c: for a method call slot 0
// is for the return value and the arguments follow, while for a property slot 0 points at the
// value itself.
void ui::Element::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        // The cast is unchecked, so the caller has to pass an object that really is an Element.
        auto *_t = static_cast<Element *>(_o);
        (void)_t;
        // Ids follow the method table, signals first: 0 and 1 emit, and 2 calls the plain method
        // focus(). An id outside the table reaches the default case and does nothing.
        switch (_id) {
        case 0: _t->visibleChanged(); break;
        case 1: _t->focusRequested(); break;
        case 2: _t->focus(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Turns a signal's member-function pointer into its local id, as needed by connect() calls
        // written with &Element::visibleChanged. _a[0] points at the int to fill and _a[1] at the
        // pointer to compare. _o is not read in this branch, so the lookup needs no instance.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Element::*)();
            // A match writes the id and leaves at once. If nothing matches, *result keeps the
            // value the caller put there, which tells it to go on with the base class. Only
            // signals are listed, so a pointer to focus() is not found this way.
            if (_t _q_method = &Element::visibleChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (Element::*)();
            if (_t _q_method = &Element::focusRequested; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<Element *>(_o);
        (void)_t;
        // The caller supplies storage of exactly the property's type; the void pointer carries no
        // type that could be checked here.
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< bool*>(_v) = _t->visible(); break;
        // The 'name' property is read from QObject's objectName(). Its notify column is -1, so no
        // signal is tied to it, and the write switch has no case for it.
        case 1: *reinterpret_cast< QString*>(_v) = _t->objectName(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<Element *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        // 'visible' is the one property of Element that can be written. The write goes through
        // setVisible() and not straight to a field, so whatever that setter does also happens for
        // writes from QML or setProperty().
        case 0: _t->setVisible(*reinterpret_cast< bool*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
    (void)_a;
}

// Prefers a dynamic meta-object when one is attached to this instance, as the QML engine does when
// it adds properties to an object. Otherwise the static one describes the class.
const QMetaObject *ui::Element::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Cast by class name. It compares text and climbs one base class per call until a name matches or
// QObject finds none, so asking a Button for "ui::Element" succeeds through this version. A null
// name yields null.
void *ui::Element::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ui__Element.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

// Takes calls by global id, where base-class members come first. Each level subtracts its own
// count and returns the rest, so a derived class can go on from the returned number. A negative
// result means the call has already been dealt with.
int ui::Element::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QObject has to go first: it consumes the ids of its own members and hands back the
    // remainder, so that 0 here means Element's first member. Without this step the comparisons
    // below would be made on global numbers.
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        // Ids 0 to 2 are handled here. Three is subtracted whether or not the call was handled: 1
        // becomes -2, which stops derived classes from acting on it again, and 5 becomes 2, which
        // is their own third method.
        if (_id < 3)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 3;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // None of these three methods takes an argument, so there is no type to report and an
        // empty QMetaType is the answer.
        if (_id < 3)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 3;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        // No range check is needed: an id above 1 falls into the default cases of
        // qt_static_metacall and changes nothing. Properties are numbered apart from methods, so
        // two are taken off afterwards, not three.
        qt_static_metacall(this, _c, _id, _a);
        _id -= 2;
    }
    return _id;
}

// SIGNAL 0
void ui::Element::visibleChanged()
{
    // Emitting means handing the local signal index to Qt, which finds the connections and calls
    // the receivers. The 0 must match the position of this signal in the method table. The
    // argument array may be null since there is neither a return value nor a parameter.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ui::Element::focusRequested()
{
    // Row 1 of Element's method table. The third row, focus(), is an ordinary method, so it gets
    // no emitter beside these two.
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
namespace {
// Four strings for ui::Label. Only names that Label adds appear here; 'visible' and 'name' are
// found through Element's table.
struct qt_meta_stringdata_ui__Label_t {
    // Eight slots for four pairs, 32 bytes with a four-byte uint. "ui::Label" therefore starts at
    // 32 and "textChanged", ten characters further on, at 42.
    uint offsetsAndSizes[8];
    char stringdata0[10];
    char stringdata1[12];
    char stringdata2[1];
    char stringdata3[5];
};
// Same arithmetic as for Element, but with Label's struct in the sizeof. The pair array is shorter
// here, 32 bytes against 56, so Element's definition would push each offset 24 bytes too far.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__Label_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ui__Label_t qt_meta_stringdata_ui__Label = {
    {
        QT_MOC_LITERAL(0, 9),  // "ui::Label"
        QT_MOC_LITERAL(10, 11),  // "textChanged"
        QT_MOC_LITERAL(22, 0),  // ""
        QT_MOC_LITERAL(23, 4)   // "text"
    },
    "ui::Label",
    "textChanged",
    "",
    "text"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// One method and one property. The method record fills slots 14 to 19, its return type is in 20,
// and the property takes 21 to 25. In the property row, 3 is the position of "text" in the name
// table and uint(0) makes textChanged its notify signal.
Q_CONSTINIT static const uint qt_meta_data_ui__Label[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       1,   21, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   20,    2, 0x06,    2 /* Public */,

 // signals: parameters
    QMetaType::Void,

 // properties: name, type, flags
       3, QMetaType::QString, 0x00015103, uint(0), 0,

       0        // eod
};

// The superclass link is Element, so Qt's walk up the chain sees Label, then Element, then
// QObject. textChanged has metatype index 2, after one property and the class itself.
Q_CONSTINIT const QMetaObject ui::Label::staticMetaObject = { {
    QMetaObject::SuperData::link<Element::staticMetaObject>(),
    qt_meta_stringdata_ui__Label.offsetsAndSizes,
    qt_meta_data_ui__Label,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__Label_t,
        // property 'text'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Label, std::true_type>,
        // method 'textChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

// Knows only what Label adds. Ids start again from zero in each class: 0 is textChanged here but
// visibleChanged in Element, so an id must be made local to the right class before this is called.
void ui::Label::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<Label *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->textChanged(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Label::*)();
            // A signal inherited from Element, such as visibleChanged, finds no match here.
            // *result then stays as it was and the lookup continues in Element's dispatcher.
            if (_t _q_method = &Label::textChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<Label *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< QString*>(_v) = _t->text(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<Label *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        // Writing 'text' by property and calling setText() in C++ come to the same thing. Nothing
        // in this dispatcher emits textChanged, so notifying is up to the setter.
        case 0: _t->setText(*reinterpret_cast< QString*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
    (void)_a;
}

// Overrides Element's version; without it a Label reached through a base pointer would describe
// itself as an Element and hide 'text' from QML.
const QMetaObject *ui::Label::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Tries its own name first, then Element, which in turn tries QObject. A Label thus answers to
// "ui::Label" and "ui::Element", but gives null for a sibling such as "ui::Button".
void *ui::Label::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ui__Label.stringdata0))
        return static_cast<void*>(this);
    return Element::qt_metacast(_clname);
}

// For a Label the chain runs QObject, Element, Label. Say QObject has removed its own methods and
// 3 is left: Element does not run it, takes off 3, and Label gets 0, which is textChanged.
int ui::Label::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = Element::qt_metacall(_c, _id, _a);
    // Negative means QObject or Element owned the id and has acted. Without this return the test
    // for ids below 1 would hold as well, and the spent id would be dispatched a second time.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 1;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        // Label adds one property, so only 0 has an effect here; Element has already taken off
        // 'visible' and 'name'. The subtraction that follows is made for larger ids too, to keep
        // the numbering of derived classes right.
        qt_static_metacall(this, _c, _id, _a);
        _id -= 1;
    }
    return _id;
}

// SIGNAL 0
void ui::Label::textChanged()
{
    // The index is relative to the meta-object passed along with it. Element's visibleChanged also
    // uses 0, and it is &staticMetaObject that keeps the two apart: Qt adds the number of
    // base-class signals itself.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
namespace {
// Eight strings for ui::Button. "textChanged" and "text" appear again although Label has them too,
// because Button derives from Element and not from Label, so it cannot find them by climbing its
// chain.
struct qt_meta_stringdata_ui__Button_t {
    // Sixteen slots, eight pairs, 64 bytes with a four-byte uint. "clicked", at character offset
    // 44, ends up at 64 + 44 = 108 in the struct.
    uint offsetsAndSizes[16];
    char stringdata0[11];
    char stringdata1[12];
    char stringdata2[1];
    char stringdata3[20];
    char stringdata4[8];
    char stringdata5[6];
    char stringdata6[5];
    char stringdata7[13];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__Button_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ui__Button_t qt_meta_stringdata_ui__Button = {
    {
        QT_MOC_LITERAL(0, 10),  // "ui::Button"
        QT_MOC_LITERAL(11, 11),  // "textChanged"
        QT_MOC_LITERAL(23, 0),  // ""
        QT_MOC_LITERAL(24, 19),  // "interactableChanged"
        QT_MOC_LITERAL(44, 7),  // "clicked"
        QT_MOC_LITERAL(52, 5),  // "click"
        QT_MOC_LITERAL(58, 4),  // "text"
        QT_MOC_LITERAL(63, 12)   // "interactable"
    },
    "ui::Button",
    "textChanged",
    "",
    "interactableChanged",
    "clicked",
    "click",
    "text",
    "interactable"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Four method records run from 14 to 37, four one-slot parameter lists from 38 to 41, and the
// properties from 42. The signal count of 3 marks the first three rows as signals and leaves
// click() in the fourth as a plain callable method, so signals have to stay ahead of other
// methods.
Q_CONSTINIT static const uint qt_meta_data_ui__Button[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       4,   14, // methods
       2,   42, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       3,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   38,    2, 0x06,    3 /* Public */,
       3,    0,   39,    2, 0x06,    4 /* Public */,
       4,    0,   40,    2, 0x06,    5 /* Public */,

 // methods: name, argc, parameters, tag, flags, initial metatype offsets
       5,    0,   41,    2, 0x02,    6 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

 // methods: parameters
    QMetaType::Void,

 // properties: name, type, flags
       6, QMetaType::QString, 0x00015103, uint(0), 0,
       7, QMetaType::Bool, 0x00015103, uint(1), 0,

       0        // eod
};

// Two properties and the class fill metatype indexes 0 to 2, so the four methods take 3 to 6, as
// the last column of their rows says. A property added above them would move all four.
Q_CONSTINIT const QMetaObject ui::Button::staticMetaObject = { {
    QMetaObject::SuperData::link<Element::staticMetaObject>(),
    qt_meta_stringdata_ui__Button.offsetsAndSizes,
    qt_meta_data_ui__Button,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__Button_t,
        // property 'text'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'interactable'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Button, std::true_type>,
        // method 'textChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'interactableChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'clicked'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'click'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

// Method ids and property ids overlap: 1 is interactableChanged for a method call, but
// 'interactable' for a read or write. Only _c separates the two meanings, so it is tested before
// _id is looked at.
void ui::Button::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<Button *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->textChanged(); break;
        case 1: _t->interactableChanged(); break;
        // clicked and click stand side by side but differ. Id 2 emits the signal, so listeners
        // hear of a click without click() being run; id 3 calls the member function.
        case 2: _t->clicked(); break;
        case 3: _t->click(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Button::*)();
            if (_t _q_method = &Button::textChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (Button::*)();
            if (_t _q_method = &Button::interactableChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (Button::*)();
            // No block for click() follows, because this lookup serves signals only. A pointer to
            // click() would leave *result untouched.
            if (_t _q_method = &Button::clicked; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<Button *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< QString*>(_v) = _t->text(); break;
        case 1: *reinterpret_cast< bool*>(_v) = _t->interactable(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<Button *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: _t->setText(*reinterpret_cast< QString*>(_v)); break;
        // The order comes from the property table: 'text' is 0, 'interactable' is 1. The read and
        // write switches and the table have to agree on it, or a value would be taken for the
        // wrong type, such as a bool for a QString.
        case 1: _t->setInteractable(*reinterpret_cast< bool*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
    (void)_a;
}

// The static table is common to Buttons in general, while a dynamic one belongs to a single
// object, which is why the instance data is asked first.
const QMetaObject *ui::Button::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ui::Button::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // The full scoped name is needed: "Button" on its own does not equal "ui::Button" and goes on
    // up to Element, where it does not match either.
    if (!strcmp(_clname, qt_meta_stringdata_ui__Button.stringdata0))
        return static_cast<void*>(this);
    return Element::qt_metacast(_clname);
}

// Example for a property read: with QObject's properties removed, 3 is left for 'interactable'.
// Element takes off its two, and Button sees 1. In a method call Element takes off three, so the
// same 3 would become 0, textChanged.
int ui::Button::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = Element::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        // Covers the three signals and click(). An id of 4 or more belongs to a class derived from
        // Button and is only lowered by four.
        if (_id < 4)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 4;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 4)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 4;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        qt_static_metacall(this, _c, _id, _a);
        _id -= 2;
    }
    return _id;
}

// SIGNAL 0
void ui::Button::textChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ui::Button::interactableChanged()
{
    // Index 1 agrees with uint(1) in the 'interactable' row, which is what makes a QML binding on
    // that property re-evaluate when this is emitted.
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void ui::Button::clicked()
{
    // Reached by a direct emit as well as by id 2 of the dispatcher. Receivers on direct
    // connections run before activate returns, so code that follows an emit must allow for the
    // button's state having changed in the meantime.
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}
namespace {
// Twenty strings, the largest of these name tables. Besides signals, methods and properties it
// names the parameters of onEndEdit and setText, since a QML handler can refer to a signal's
// argument by name.
struct qt_meta_stringdata_ui__TextField_t {
    // Forty slots, 160 bytes with a four-byte uint. The last string, "placeholder", has character
    // offset 243 and so begins at 403.
    uint offsetsAndSizes[40];
    char stringdata0[14];
    char stringdata1[12];
    char stringdata2[1];
    char stringdata3[22];
    char stringdata4[21];
    char stringdata5[23];
    char stringdata6[20];
    char stringdata7[19];
    char stringdata8[9];
    char stringdata9[10];
    // Serves twice: "text" is the parameter name of onEndEdit and also the name of the property.
    // Both rows refer to it as 10, so changing it here would rename both.
    char stringdata10[5];
    char stringdata11[8];
    char stringdata12[6];
    char stringdata13[7];
    char stringdata14[8];
    char stringdata15[15];
    char stringdata16[14];
    char stringdata17[16];
    char stringdata18[13];
    char stringdata19[12];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__TextField_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ui__TextField_t qt_meta_stringdata_ui__TextField = {
    {
        QT_MOC_LITERAL(0, 13),  // "ui::TextField"
        QT_MOC_LITERAL(14, 11),  // "textChanged"
        QT_MOC_LITERAL(26, 0),  // ""
        QT_MOC_LITERAL(27, 21),  // "characterLimitChanged"
        QT_MOC_LITERAL(49, 20),  // "caretPositionChanged"
        QT_MOC_LITERAL(70, 22),  // "selectionAnchorChanged"
        QT_MOC_LITERAL(93, 19),  // "interactableChanged"
        QT_MOC_LITERAL(113, 18),  // "placeholderChanged"
        QT_MOC_LITERAL(132, 8),  // "onSelect"
        QT_MOC_LITERAL(141, 9),  // "onEndEdit"
        QT_MOC_LITERAL(151, 4),  // "text"
        QT_MOC_LITERAL(156, 7),  // "setText"
        QT_MOC_LITERAL(164, 5),  // "value"
        QT_MOC_LITERAL(170, 6),  // "select"
        QT_MOC_LITERAL(177, 7),  // "endEdit"
        QT_MOC_LITERAL(185, 14),  // "characterLimit"
        QT_MOC_LITERAL(200, 13),  // "caretPosition"
        QT_MOC_LITERAL(214, 15),  // "selectionAnchor"
        QT_MOC_LITERAL(230, 12),  // "interactable"
        QT_MOC_LITERAL(243, 11)   // "placeholder"
    },
    "ui::TextField",
    "textChanged",
    "",
    "characterLimitChanged",
    "caretPositionChanged",
    "selectionAnchorChanged",
    "interactableChanged",
    "placeholderChanged",
    "onSelect",
    "onEndEdit",
    "text",
    "setText",
    "value",
    "select",
    "endEdit",
    "characterLimit",
    "caretPosition",
    "selectionAnchor",
    "interactable",
    "placeholder"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Eleven method records run from 14 to 79. A parameter list takes one slot for the return type and
// two for each argument, type and name, so onEndEdit uses 87 to 89 and setText 90 to 92, which is
// why the rows after them say 90 and 93. Six properties fill 95 to 124.
Q_CONSTINIT static const uint qt_meta_data_ui__TextField[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
      11,   14, // methods
       6,   95, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       8,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   80,    2, 0x06,    7 /* Public */,
       3,    0,   81,    2, 0x06,    8 /* Public */,
       4,    0,   82,    2, 0x06,    9 /* Public */,
       5,    0,   83,    2, 0x06,   10 /* Public */,
       6,    0,   84,    2, 0x06,   11 /* Public */,
       7,    0,   85,    2, 0x06,   12 /* Public */,
       8,    0,   86,    2, 0x06,   13 /* Public */,
       9,    1,   87,    2, 0x06,   14 /* Public */,

 // methods: name, argc, parameters, tag, flags, initial metatype offsets
      11,    1,   90,    2, 0x02,   16 /* Public */,
      13,    0,   93,    2, 0x02,   18 /* Public */,
      14,    0,   94,    2, 0x02,   19 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   10,

 // methods: parameters
    QMetaType::Void, QMetaType::QString,   12,
    QMetaType::Void,
    QMetaType::Void,

 // properties: name, type, flags
      10, QMetaType::QString, 0x00015003, uint(0), 0,
      15, QMetaType::Int, 0x00015103, uint(1), 0,
      16, QMetaType::Int, 0x00015103, uint(2), 0,
      17, QMetaType::Int, 0x00015103, uint(3), 0,
      18, QMetaType::Bool, 0x00015103, uint(4), 0,
      19, QMetaType::QString, 0x00015103, uint(5), 0,

       0        // eod
};

// Metatype indexes: the six properties take 0 to 5, the class 6, and the methods start at 7.
// onEndEdit needs two entries, 14 for void and 15 for its QString, so setText starts at 16 and
// select at 18. Leaving out an argument entry would shift the types of the methods after it.
Q_CONSTINIT const QMetaObject ui::TextField::staticMetaObject = { {
    QMetaObject::SuperData::link<Element::staticMetaObject>(),
    qt_meta_stringdata_ui__TextField.offsetsAndSizes,
    qt_meta_data_ui__TextField,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__TextField_t,
        // property 'text'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'characterLimit'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'caretPosition'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'selectionAnchor'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'interactable'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'placeholder'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<TextField, std::true_type>,
        // method 'textChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'characterLimitChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'caretPositionChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'selectionAnchorChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'interactableChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'placeholderChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'onSelect'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'onEndEdit'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>,
        // method 'setText'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>,
        // method 'select'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'endEdit'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

// onSelect and onEndEdit are signals in spite of their names, with ids 6 and 7. select() and
// endEdit(), ids 9 and 10, are callable methods. All share one id range in which signals come
// first.
void ui::TextField::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<TextField *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->textChanged(); break;
        case 1: _t->characterLimitChanged(); break;
        case 2: _t->caretPositionChanged(); break;
        case 3: _t->selectionAnchorChanged(); break;
        case 4: _t->interactableChanged(); break;
        case 5: _t->placeholderChanged(); break;
        case 6: _t->onSelect(); break;
        // _a[1] is the address of the argument, so it is cast to a QString pointer and followed.
        // The string is passed on by reference and has to stay alive in the caller for the length
        // of the call.
        case 7: _t->onEndEdit((*reinterpret_cast< std::add_pointer_t<QString>>(_a[1]))); break;
        // The callable method and the 'text' property end in different setters: this one runs
        // setText(), while a property write runs setTextValue(). A change meant for both ways of
        // setting the text has to take both into account.
        case 8: _t->setText((*reinterpret_cast< std::add_pointer_t<QString>>(_a[1]))); break;
        case 9: _t->select(); break;
        case 10: _t->endEdit(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Eight signals are compared in id order and the first hit ends the search. The three
        // plain methods, ids 8 to 10, have no block.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (TextField::*)();
            if (_t _q_method = &TextField::textChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (TextField::*)();
            if (_t _q_method = &TextField::characterLimitChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (TextField::*)();
            if (_t _q_method = &TextField::caretPositionChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (TextField::*)();
            if (_t _q_method = &TextField::selectionAnchorChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (TextField::*)();
            if (_t _q_method = &TextField::interactableChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (TextField::*)();
            if (_t _q_method = &TextField::placeholderChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (TextField::*)();
            if (_t _q_method = &TextField::onSelect; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 6;
                return;
            }
        }
        {
            using _t = void (TextField::*)(const QString & );
            // The alias takes a const QString & because a member-function pointer type must match
            // the signal's full signature. Each block has a scope of its own, which lets the name
            // _t be declared anew with another type.
            if (_t _q_method = &TextField::onEndEdit; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 7;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<TextField *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< QString*>(_v) = _t->text(); break;
        case 1: *reinterpret_cast< int*>(_v) = _t->characterLimit(); break;
        // Caret and selection anchor are two separate ints, ids 2 and 3. Code that needs the
        // selected range has to make both reads, as no single call here gives them together.
        case 2: *reinterpret_cast< int*>(_v) = _t->caretPosition(); break;
        case 3: *reinterpret_cast< int*>(_v) = _t->selectionAnchor(); break;
        case 4: *reinterpret_cast< bool*>(_v) = _t->interactable(); break;
        case 5: *reinterpret_cast< QString*>(_v) = _t->placeholder(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<TextField *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        // The setter does not have the usual set-plus-name form for a property called 'text'. The
        // row's flag word reflects this: 0x00015003, against 0x00015103 in the other five rows.
        case 0: _t->setTextValue(*reinterpret_cast< QString*>(_v)); break;
        case 1: _t->setCharacterLimit(*reinterpret_cast< int*>(_v)); break;
        // The number is passed on as it came. Keeping the caret within the text is up to
        // setCaretPosition(), and the same goes for the anchor and its setter.
        case 2: _t->setCaretPosition(*reinterpret_cast< int*>(_v)); break;
        case 3: _t->setSelectionAnchor(*reinterpret_cast< int*>(_v)); break;
        case 4: _t->setInteractable(*reinterpret_cast< bool*>(_v)); break;
        case 5: _t->setPlaceholder(*reinterpret_cast< QString*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
}

// A field to which QML has added properties of its own returns the dynamic object here, so code
// that wants plain TextField metadata should use TextField::staticMetaObject instead.
const QMetaObject *ui::TextField::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ui::TextField::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ui__TextField.stringdata0))
        return static_cast<void*>(this);
    return Element::qt_metacast(_clname);
}

// The method and property branches take off different amounts, eleven and six. With QObject's ids
// removed, select() is number 12: Element leaves 9, which is below 11 and so runs here, and the
// returned -2 ends the call.
int ui::TextField::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = Element::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 11)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 11;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // QString, the argument type of onEndEdit and setText, is built into Qt's type system.
        // There is nothing to register, so an empty QMetaType is the answer for them as well.
        if (_id < 11)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 11;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        qt_static_metacall(this, _c, _id, _a);
        _id -= 6;
    }
    return _id;
}

// SIGNAL 0
void ui::TextField::textChanged()
{
    // Notify signal for 'text'. It carries no value, so a listener has to read the property to
    // learn the new text.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ui::TextField::characterLimitChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void ui::TextField::caretPositionChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void ui::TextField::selectionAnchorChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}

// SIGNAL 4
void ui::TextField::interactableChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}

// SIGNAL 5
void ui::TextField::placeholderChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 5, nullptr);
}

// SIGNAL 6
void ui::TextField::onSelect()
{
    // Row 6 follows the six change signals. No property row names it as notifier, so it reaches
    // explicit connections and QML handlers but refreshes no binding.
    QMetaObject::activate(this, &staticMetaObject, 6, nullptr);
}

// SIGNAL 7
void ui::TextField::onEndEdit(const QString & _t1)
{
    // Argument array in Qt's layout: slot 0 is for a return value and is null for a void signal,
    // slot 1 holds the address of the string. std::addressof gets the real address even for a type
    // that overloads operator&, and the const_cast is there because the array holds plain void
    // pointers.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    // The array lives on this stack frame and points at the caller's string, so a receiver must
    // not keep the address. For queued connections Qt copies the argument before activate returns.
    QMetaObject::activate(this, &staticMetaObject, 7, _a);
}
namespace {
// Fourteen strings. "valueChanged" and "valueChangedSignal" name two separate signals, the first
// with an int argument and the second without, at positions 5 and 7. They are easily mixed up when
// a row is edited.
struct qt_meta_stringdata_ui__Dropdown_t {
    // Twenty-eight slots, 112 bytes with a four-byte uint. "currentText", at character offset 148,
    // starts at 260 in the struct.
    uint offsetsAndSizes[28];
    char stringdata0[13];
    char stringdata1[15];
    char stringdata2[1];
    char stringdata3[16];
    char stringdata4[20];
    char stringdata5[13];
    char stringdata6[6];
    char stringdata7[19];
    char stringdata8[9];
    char stringdata9[8];
    char stringdata10[9];
    char stringdata11[13];
    char stringdata12[6];
    char stringdata13[12];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__Dropdown_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ui__Dropdown_t qt_meta_stringdata_ui__Dropdown = {
    {
        QT_MOC_LITERAL(0, 12),  // "ui::Dropdown"
        QT_MOC_LITERAL(13, 14),  // "optionsChanged"
        QT_MOC_LITERAL(28, 0),  // ""
        QT_MOC_LITERAL(29, 15),  // "expandedChanged"
        QT_MOC_LITERAL(45, 19),  // "interactableChanged"
        QT_MOC_LITERAL(65, 12),  // "valueChanged"
        QT_MOC_LITERAL(78, 5),  // "index"
        QT_MOC_LITERAL(84, 18),  // "valueChangedSignal"
        QT_MOC_LITERAL(103, 8),  // "setValue"
        QT_MOC_LITERAL(112, 7),  // "options"
        QT_MOC_LITERAL(120, 8),  // "expanded"
        QT_MOC_LITERAL(129, 12),  // "interactable"
        QT_MOC_LITERAL(142, 5),  // "value"
        QT_MOC_LITERAL(148, 11)   // "currentText"
    },
    "ui::Dropdown",
    "optionsChanged",
    "",
    "expandedChanged",
    "interactableChanged",
    "valueChanged",
    "index",
    "valueChangedSignal",
    "setValue",
    "options",
    "expanded",
    "interactable",
    "value",
    "currentText"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Six records end at 49. The list of valueChanged takes three slots, 53 to 55, so the next one is
// at 56; setValue takes 57 to 59 and properties start at 60. 'value' and 'currentText' both name
// signal 4, valueChangedSignal, as notifier, so one emission refreshes bindings on either.
Q_CONSTINIT static const uint qt_meta_data_ui__Dropdown[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       6,   14, // methods
       5,   60, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   50,    2, 0x06,    6 /* Public */,
       3,    0,   51,    2, 0x06,    7 /* Public */,
       4,    0,   52,    2, 0x06,    8 /* Public */,
       5,    1,   53,    2, 0x06,    9 /* Public */,
       7,    0,   56,    2, 0x06,   11 /* Public */,

 // methods: name, argc, parameters, tag, flags, initial metatype offsets
       8,    1,   57,    2, 0x02,   12 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,    6,
    QMetaType::Void,

 // methods: parameters
    QMetaType::Void, QMetaType::Int,    6,

 // properties: name, type, flags
       9, QMetaType::QStringList, 0x00015103, uint(0), 0,
      10, QMetaType::Bool, 0x00015103, uint(1), 0,
      11, QMetaType::Bool, 0x00015103, uint(2), 0,
      12, QMetaType::Int, 0x00015103, uint(4), 0,
      13, QMetaType::QString, 0x00015001, uint(4), 0,

       0        // eod
};

// Five properties and the class take indexes 0 to 5. valueChanged adds two entries, 9 for void and
// 10 for int, hence valueChangedSignal has 11 and setValue 12. An argument's entry stands right
// after the return type of its method.
Q_CONSTINIT const QMetaObject ui::Dropdown::staticMetaObject = { {
    QMetaObject::SuperData::link<Element::staticMetaObject>(),
    qt_meta_stringdata_ui__Dropdown.offsetsAndSizes,
    qt_meta_data_ui__Dropdown,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__Dropdown_t,
        // property 'options'
        QtPrivate::TypeAndForceComplete<QStringList, std::true_type>,
        // property 'expanded'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'interactable'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'value'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'currentText'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Dropdown, std::true_type>,
        // method 'optionsChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'expandedChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'interactableChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'valueChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<int, std::false_type>,
        // method 'valueChangedSignal'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'setValue'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<int, std::false_type>
    >,
    nullptr
} };

// Ids 3 and 4 are the two value signals and 5 is setValue(). Invoking either signal only notifies
// and stores nothing in the Dropdown by itself; choosing another entry goes through id 5 or a
// write to property 3.
void ui::Dropdown::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<Dropdown *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->optionsChanged(); break;
        case 1: _t->expandedChanged(); break;
        case 2: _t->interactableChanged(); break;
        // The int is read through its address in _a[1]. valueChanged takes it by value, so
        // receivers work on a copy and cannot alter the caller's number.
        case 3: _t->valueChanged((*reinterpret_cast< std::add_pointer_t<int>>(_a[1]))); break;
        case 4: _t->valueChangedSignal(); break;
        case 5: _t->setValue((*reinterpret_cast< std::add_pointer_t<int>>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Dropdown::*)();
            if (_t _q_method = &Dropdown::optionsChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (Dropdown::*)();
            if (_t _q_method = &Dropdown::expandedChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (Dropdown::*)();
            if (_t _q_method = &Dropdown::interactableChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (Dropdown::*)(int );
            // The pointer type has to include the int. Declared without it, the assignment from
            // &Dropdown::valueChanged would not compile.
            if (_t _q_method = &Dropdown::valueChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (Dropdown::*)();
            if (_t _q_method = &Dropdown::valueChangedSignal; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 4;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<Dropdown *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< QStringList*>(_v) = _t->options(); break;
        case 1: *reinterpret_cast< bool*>(_v) = _t->expanded(); break;
        case 2: *reinterpret_cast< bool*>(_v) = _t->interactable(); break;
        case 3: *reinterpret_cast< int*>(_v) = _t->value(); break;
        // 'currentText' can be read but has no write case, which agrees with its flag word
        // 0x00015001. The text is fetched from currentText() on each read, so nothing is cached at
        // this level.
        case 4: *reinterpret_cast< QString*>(_v) = _t->currentText(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<Dropdown *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: _t->setOptions(*reinterpret_cast< QStringList*>(_v)); break;
        case 1: _t->setExpanded(*reinterpret_cast< bool*>(_v)); break;
        case 2: _t->setInteractable(*reinterpret_cast< bool*>(_v)); break;
        // The same setter as method id 5, so assigning to 'value' and calling setValue() from QML
        // behave alike.
        case 3: _t->setValue(*reinterpret_cast< int*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
}

const QMetaObject *ui::Dropdown::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// The address comes back as void*, so the caller must cast it to the very class whose name it
// passed in, not to a class derived from it.
void *ui::Dropdown::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ui__Dropdown.stringdata0))
        return static_cast<void*>(this);
    return Element::qt_metacast(_clname);
}

// Six methods, five properties. A read of 'currentText' arrives as 6 once QObject's share is gone;
// Element takes off 2 and leaves 4, the last case of the read switch. Taking off 5 then gives -1,
// meaning done.
int ui::Dropdown::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = Element::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 6)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 6;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 6)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 6;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        // Reads, writes, resets, bindable queries and type registration share one numbering, so
        // they are forwarded alike and lowered by the same five. Kinds for which the dispatcher
        // has no code pass through it without effect.
        qt_static_metacall(this, _c, _id, _a);
        _id -= 5;
    }
    return _id;
}

// SIGNAL 0
void ui::Dropdown::optionsChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ui::Dropdown::expandedChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void ui::Dropdown::interactableChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void ui::Dropdown::valueChanged(int _t1)
{
    // Unlike onEndEdit, which points at the caller's string, this points at the function's own
    // copy of the int. The copy lives until the function returns, which is after activate has
    // finished.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void ui::Dropdown::valueChangedSignal()
{
    // Bindings on 'value' and 'currentText' depend on this signal. Emitting only valueChanged(int)
    // would reach the handlers connected to it but leave those bindings as they were.
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}
namespace {
// Eleven strings. "on", at position 6, is the parameter name of both valueChanged and setIsOn,
// while the property is called "isOn", position 8.
struct qt_meta_stringdata_ui__Toggle_t {
    // Twenty-two slots, 88 bytes with a four-byte uint. "isOn", at character offset 80, begins at
    // 168.
    uint offsetsAndSizes[22];
    char stringdata0[11];
    char stringdata1[20];
    char stringdata2[1];
    char stringdata3[12];
    char stringdata4[12];
    char stringdata5[13];
    char stringdata6[3];
    char stringdata7[8];
    char stringdata8[5];
    char stringdata9[13];
    char stringdata10[5];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__Toggle_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ui__Toggle_t qt_meta_stringdata_ui__Toggle = {
    {
        QT_MOC_LITERAL(0, 10),  // "ui::Toggle"
        QT_MOC_LITERAL(11, 19),  // "interactableChanged"
        QT_MOC_LITERAL(31, 0),  // ""
        QT_MOC_LITERAL(32, 11),  // "textChanged"
        QT_MOC_LITERAL(44, 11),  // "isOnChanged"
        QT_MOC_LITERAL(56, 12),  // "valueChanged"
        QT_MOC_LITERAL(69, 2),  // "on"
        QT_MOC_LITERAL(72, 7),  // "setIsOn"
        QT_MOC_LITERAL(80, 4),  // "isOn"
        QT_MOC_LITERAL(85, 12),  // "interactable"
        QT_MOC_LITERAL(98, 4)   // "text"
    },
    "ui::Toggle",
    "interactableChanged",
    "",
    "textChanged",
    "isOnChanged",
    "valueChanged",
    "on",
    "setIsOn",
    "isOn",
    "interactable",
    "text"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Five records run up to 43, the parameter lists begin at 44, 45, 46, 47 and 50, and the
// properties fill 53 to 67. Property order is not signal order: 'isOn' names signal 2,
// 'interactable' signal 0 and 'text' signal 1, so the notify column cannot be taken from the row
// number.
Q_CONSTINIT static const uint qt_meta_data_ui__Toggle[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       3,   53, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       4,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   44,    2, 0x06,    4 /* Public */,
       3,    0,   45,    2, 0x06,    5 /* Public */,
       4,    0,   46,    2, 0x06,    6 /* Public */,
       5,    1,   47,    2, 0x06,    7 /* Public */,

 // methods: name, argc, parameters, tag, flags, initial metatype offsets
       7,    1,   50,    2, 0x02,    9 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,    6,

 // methods: parameters
    QMetaType::Void, QMetaType::Bool,    6,

 // properties: name, type, flags
       8, QMetaType::Bool, 0x00015103, uint(2), 0,
       9, QMetaType::Bool, 0x00015103, uint(0), 0,
      10, QMetaType::QString, 0x00015103, uint(1), 0,

       0        // eod
};

// Three properties and the class occupy indexes 0 to 3. The first method type is 4, and
// valueChanged uses 7 and 8 for void and bool, which puts setIsOn at 9 and 10.
Q_CONSTINIT const QMetaObject ui::Toggle::staticMetaObject = { {
    QMetaObject::SuperData::link<Element::staticMetaObject>(),
    qt_meta_stringdata_ui__Toggle.offsetsAndSizes,
    qt_meta_data_ui__Toggle,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__Toggle_t,
        // property 'isOn'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'interactable'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'text'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Toggle, std::true_type>,
        // method 'interactableChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'textChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'isOnChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'valueChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>,
        // method 'setIsOn'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>
    >,
    nullptr
} };

void ui::Toggle::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<Toggle *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->interactableChanged(); break;
        case 1: _t->textChanged(); break;
        // isOnChanged and valueChanged(bool) are separate signals. Id 2 is the notifier of the
        // property and id 3 carries the state as its argument; emitting one does not emit the
        // other at this level.
        case 2: _t->isOnChanged(); break;
        case 3: _t->valueChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        // Ends in the same setter as a write to property 0, but the bool is taken from _a[1], the
        // first argument slot, where the write branch takes it from _a[0].
        case 4: _t->setIsOn((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Toggle::*)();
            if (_t _q_method = &Toggle::interactableChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (Toggle::*)();
            if (_t _q_method = &Toggle::textChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (Toggle::*)();
            if (_t _q_method = &Toggle::isOnChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (Toggle::*)(bool );
            // Each block reads _a[1] afresh as its own pointer type, because the void pointer does
            // not say which signature the caller has in hand.
            if (_t _q_method = &Toggle::valueChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 3;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<Toggle *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< bool*>(_v) = _t->isOn(); break;
        case 1: *reinterpret_cast< bool*>(_v) = _t->interactable(); break;
        case 2: *reinterpret_cast< QString*>(_v) = _t->text(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<Toggle *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: _t->setIsOn(*reinterpret_cast< bool*>(_v)); break;
        case 1: _t->setInteractable(*reinterpret_cast< bool*>(_v)); break;
        case 2: _t->setText(*reinterpret_cast< QString*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
}

const QMetaObject *ui::Toggle::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ui::Toggle::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // strcmp gives 0 for equal strings, hence the negation. The comparison is case-sensitive, so
    // "ui::toggle" is passed on to Element and finds nothing there either.
    if (!strcmp(_clname, qt_meta_stringdata_ui__Toggle.stringdata0))
        return static_cast<void*>(this);
    return Element::qt_metacast(_clname);
}

// With QObject's methods removed, setIsOn is 7: Element leaves 4, which is below 5, so it runs
// here and the result is -1. An 8 would leave 5, run nothing, and come back as 0, the first method
// of a derived class.
int ui::Toggle::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = Element::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 5;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 5)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 5;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        qt_static_metacall(this, _c, _id, _a);
        // Three is the property count in Toggle's metadata header. The two numbers have to change
        // together when a property is added or removed, or ids in derived classes would be off by
        // the difference.
        _id -= 3;
    }
    return _id;
}

// SIGNAL 0
void ui::Toggle::interactableChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ui::Toggle::textChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void ui::Toggle::isOnChanged()
{
    // Notifier of 'isOn', so this emission, not valueChanged, is what refreshes bindings on the
    // property.
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void ui::Toggle::valueChanged(bool _t1)
{
    // A bool goes by address like any other argument. A receiver invoked by number reads it back
    // through _a[1], just as the valueChanged case of this class does.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}
namespace {
// Eleven strings. "value", at position 5, names both the property and the parameter of
// valueChanged, while the parameter of setValue is "v", position 8.
struct qt_meta_stringdata_ui__Slider_t {
    // As many slots as Toggle has, 88 bytes with a four-byte uint, but with other lengths in them:
    // "maxValue", at character offset 102, begins at 190.
    uint offsetsAndSizes[22];
    char stringdata0[11];
    char stringdata1[16];
    char stringdata2[1];
    char stringdata3[16];
    char stringdata4[13];
    char stringdata5[6];
    char stringdata6[19];
    char stringdata7[9];
    char stringdata8[2];
    char stringdata9[9];
    char stringdata10[9];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__Slider_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ui__Slider_t qt_meta_stringdata_ui__Slider = {
    {
        QT_MOC_LITERAL(0, 10),  // "ui::Slider"
        QT_MOC_LITERAL(11, 15),  // "minValueChanged"
        QT_MOC_LITERAL(27, 0),  // ""
        QT_MOC_LITERAL(28, 15),  // "maxValueChanged"
        QT_MOC_LITERAL(44, 12),  // "valueChanged"
        QT_MOC_LITERAL(57, 5),  // "value"
        QT_MOC_LITERAL(63, 18),  // "valueChangedSignal"
        QT_MOC_LITERAL(82, 8),  // "setValue"
        QT_MOC_LITERAL(91, 1),  // "v"
        QT_MOC_LITERAL(93, 8),  // "minValue"
        QT_MOC_LITERAL(102, 8)   // "maxValue"
    },
    "ui::Slider",
    "minValueChanged",
    "",
    "maxValueChanged",
    "valueChanged",
    "value",
    "valueChangedSignal",
    "setValue",
    "v",
    "minValue",
    "maxValue"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// valueChanged has index 2 and a three-slot list at 46 to 48, so valueChangedSignal follows at 49
// and setValue takes 50 to 52. The properties begin at 53. The 'value' row has name 5 and notifier
// 3, the signal without an argument, the same arrangement as in Dropdown.
Q_CONSTINIT static const uint qt_meta_data_ui__Slider[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       3,   53, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       4,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   44,    2, 0x06,    4 /* Public */,
       3,    0,   45,    2, 0x06,    5 /* Public */,
       4,    1,   46,    2, 0x06,    6 /* Public */,
       6,    0,   49,    2, 0x06,    8 /* Public */,

 // methods: name, argc, parameters, tag, flags, initial metatype offsets
       7,    1,   50,    2, 0x02,    9 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Double,    5,
    QMetaType::Void,

 // methods: parameters
    QMetaType::Void, QMetaType::Double,    8,

 // properties: name, type, flags
       9, QMetaType::Double, 0x00015103, uint(0), 0,
      10, QMetaType::Double, 0x00015103, uint(1), 0,
       5, QMetaType::Double, 0x00015103, uint(3), 0,

       0        // eod
};

// The three properties and both arguments are of type double. valueChanged uses indexes 6 and 7,
// so valueChangedSignal is at 8 and setValue at 9 and 10.
Q_CONSTINIT const QMetaObject ui::Slider::staticMetaObject = { {
    QMetaObject::SuperData::link<Element::staticMetaObject>(),
    qt_meta_stringdata_ui__Slider.offsetsAndSizes,
    qt_meta_data_ui__Slider,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__Slider_t,
        // property 'minValue'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'maxValue'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'value'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Slider, std::true_type>,
        // method 'minValueChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'maxValueChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'valueChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<double, std::false_type>,
        // method 'valueChangedSignal'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'setValue'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<double, std::false_type>
    >,
    nullptr
} };

void ui::Slider::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<Slider *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->minValueChanged(); break;
        case 1: _t->maxValueChanged(); break;
        // _a[1] has to point at a double; an int or float there would be misread, since the cast
        // converts nothing. Qt converts arguments beforehand, going by the types in the method
        // table.
        case 2: _t->valueChanged((*reinterpret_cast< std::add_pointer_t<double>>(_a[1]))); break;
        case 3: _t->valueChangedSignal(); break;
        case 4: _t->setValue((*reinterpret_cast< std::add_pointer_t<double>>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Slider::*)();
            if (_t _q_method = &Slider::minValueChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (Slider::*)();
            if (_t _q_method = &Slider::maxValueChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (Slider::*)(double );
            // Ids are specific to the class: valueChanged and valueChangedSignal are 2 and 3 here,
            // but 3 and 4 in Dropdown. A number found for one class must not be used with the
            // other.
            if (_t _q_method = &Slider::valueChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (Slider::*)();
            if (_t _q_method = &Slider::valueChangedSignal; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 3;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<Slider *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< double*>(_v) = _t->minValue(); break;
        case 1: *reinterpret_cast< double*>(_v) = _t->maxValue(); break;
        case 2: *reinterpret_cast< double*>(_v) = _t->value(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<Slider *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        // Limits and value are written one call at a time, in the order the caller picks, and
        // nothing at this level checks one against another. Keeping the value between the limits
        // depends on the three setters.
        case 0: _t->setMinValue(*reinterpret_cast< double*>(_v)); break;
        case 1: _t->setMaxValue(*reinterpret_cast< double*>(_v)); break;
        case 2: _t->setValue(*reinterpret_cast< double*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
}

// Qt asks the object itself for its metadata through this virtual call, which is how a Slider held
// as a plain QObject pointer still exposes 'minValue' and 'maxValue'.
const QMetaObject *ui::Slider::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ui::Slider::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ui__Slider.stringdata0))
        return static_cast<void*>(this);
    return Element::qt_metacast(_clname);
}

// 'value' arrives as 4 after QObject's share is taken off. Element leaves 2, Slider reads or
// writes it, and the returned -1 tells a derived class to stop.
int ui::Slider::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = Element::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 5;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // double is a type Qt knows from the start, so valueChanged and setValue need no
        // registration and the answer stays empty.
        if (_id < 5)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 5;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        qt_static_metacall(this, _c, _id, _a);
        _id -= 3;
    }
    return _id;
}

// SIGNAL 0
void ui::Slider::minValueChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ui::Slider::maxValueChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void ui::Slider::valueChanged(double _t1)
{
    // The address goes out with no type beside it. Receivers rely on the QMetaType::Double entry
    // for this parameter in the method table to read it correctly.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void ui::Slider::valueChangedSignal()
{
    // Bindings on 'value' listen to this signal. As it has no argument, they fetch the number
    // again through the property read branch.
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}
namespace {
// Nine strings for a class with four properties but three signals: "picture" and "pictureSerial"
// share "pictureChanged".
struct qt_meta_stringdata_ui__Image_t {
    // Eighteen slots, 72 bytes with a four-byte uint. "pictureSerial", at character offset 74,
    // begins at 146.
    uint offsetsAndSizes[18];
    char stringdata0[10];
    char stringdata1[13];
    char stringdata2[1];
    char stringdata3[14];
    char stringdata4[15];
    char stringdata5[6];
    char stringdata6[7];
    char stringdata7[8];
    char stringdata8[14];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__Image_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ui__Image_t qt_meta_stringdata_ui__Image = {
    {
        QT_MOC_LITERAL(0, 9),  // "ui::Image"
        QT_MOC_LITERAL(10, 12),  // "colorChanged"
        QT_MOC_LITERAL(23, 0),  // ""
        QT_MOC_LITERAL(24, 13),  // "sourceChanged"
        QT_MOC_LITERAL(38, 14),  // "pictureChanged"
        QT_MOC_LITERAL(53, 5),  // "color"
        QT_MOC_LITERAL(59, 6),  // "source"
        QT_MOC_LITERAL(66, 7),  // "picture"
        QT_MOC_LITERAL(74, 13)   // "pictureSerial"
    },
    "ui::Image",
    "colorChanged",
    "",
    "sourceChanged",
    "pictureChanged",
    "color",
    "source",
    "picture",
    "pictureSerial"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Three records end at 31, three one-slot lists at 34, and four properties fill 35 to 54.
// 'picture' and 'pictureSerial' both carry notifier 2 and the flag word 0x00015001, in line with
// the write switch, which has no case for either. Method count and signal count are both 3, so
// Image adds no callable method.
Q_CONSTINIT static const uint qt_meta_data_ui__Image[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       3,   14, // methods
       4,   35, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       3,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   32,    2, 0x06,    5 /* Public */,
       3,    0,   33,    2, 0x06,    6 /* Public */,
       4,    0,   34,    2, 0x06,    7 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

 // properties: name, type, flags
       5, QMetaType::QColor, 0x00015103, uint(0), 0,
       6, QMetaType::QUrl, 0x00015103, uint(1), 0,
       7, QMetaType::QImage, 0x00015001, uint(2), 0,
       8, QMetaType::Int, 0x00015001, uint(2), 0,

       0        // eod
};

// QColor, QUrl and QImage are listed with true_type, so their full definitions must be visible
// when this is compiled; a forward declaration is not enough. The four properties and the class
// take indexes 0 to 4, and colorChanged starts at 5.
Q_CONSTINIT const QMetaObject ui::Image::staticMetaObject = { {
    QMetaObject::SuperData::link<Element::staticMetaObject>(),
    qt_meta_stringdata_ui__Image.offsetsAndSizes,
    qt_meta_data_ui__Image,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__Image_t,
        // property 'color'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'source'
        QtPrivate::TypeAndForceComplete<QUrl, std::true_type>,
        // property 'picture'
        QtPrivate::TypeAndForceComplete<QImage, std::true_type>,
        // property 'pictureSerial'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Image, std::true_type>,
        // method 'colorChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'sourceChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'pictureChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

void ui::Image::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<Image *>(_o);
        (void)_t;
        // The three ids are all signals, so a call by number can only emit here. Callable methods
        // such as focus() come from Element.
        switch (_id) {
        case 0: _t->colorChanged(); break;
        case 1: _t->sourceChanged(); break;
        case 2: _t->pictureChanged(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Image::*)();
            if (_t _q_method = &Image::colorChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (Image::*)();
            if (_t _q_method = &Image::sourceChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (Image::*)();
            if (_t _q_method = &Image::pictureChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<Image *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< QColor*>(_v) = _t->color(); break;
        case 1: *reinterpret_cast< QUrl*>(_v) = _t->source(); break;
        // QImage shares its pixel data between copies, so handing the picture out by assignment is
        // cheap. The pixels are duplicated only when one of the copies is modified.
        case 2: *reinterpret_cast< QImage*>(_v) = _t->picture(); break;
        // Read separately from the picture, so a listener that needs both makes two reads after
        // one pictureChanged.
        case 3: *reinterpret_cast< int*>(_v) = _t->pictureSerial(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<Image *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: _t->setColor(*reinterpret_cast< QColor*>(_v)); break;
        // Only ids 0 and 1 can be written. A write to 2 or 3 reaches the default case and is
        // dropped without a report, so the picture cannot be replaced through the property system.
        case 1: _t->setSource(*reinterpret_cast< QUrl*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
    (void)_a;
}

const QMetaObject *ui::Image::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Image is also the name of a type in QtQuick. The scoped text "ui::Image" keeps the two apart,
// since it is compared in full.
void *ui::Image::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ui__Image.stringdata0))
        return static_cast<void*>(this);
    return Element::qt_metacast(_clname);
}

// Three come off for methods and four for properties. A write to 'source' comes in as 3 after
// QObject, is 1 after Element, and calls setSource(); the result is 1 - 4 = -3.
int ui::Image::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = Element::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 3)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 3;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 3)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 3;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        qt_static_metacall(this, _c, _id, _a);
        _id -= 4;
    }
    return _id;
}

// SIGNAL 0
void ui::Image::colorChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ui::Image::sourceChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void ui::Image::pictureChanged()
{
    // One emission serves two properties, so bindings on 'picture' and on 'pictureSerial' are both
    // re-evaluated. Both values have to be up to date before this is called, since receivers on
    // direct connections read them at once.
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}
namespace {
// Twelve strings. The five signals, at positions 1 and 3 to 6, pair up in order with the five
// properties at 7 to 11.
struct qt_meta_stringdata_ui__Panel_t {
    // Twenty-four slots, 96 bytes with a four-byte uint. "opacity", at character offset 120,
    // begins at 216.
    uint offsetsAndSizes[24];
    char stringdata0[10];
    char stringdata1[17];
    char stringdata2[1];
    char stringdata3[17];
    char stringdata4[13];
    char stringdata5[14];
    char stringdata6[15];
    char stringdata7[10];
    char stringdata8[10];
    char stringdata9[6];
    char stringdata10[7];
    char stringdata11[8];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__Panel_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ui__Panel_t qt_meta_stringdata_ui__Panel = {
    {
        QT_MOC_LITERAL(0, 9),  // "ui::Panel"
        QT_MOC_LITERAL(10, 16),  // "anchoredXChanged"
        QT_MOC_LITERAL(27, 0),  // ""
        QT_MOC_LITERAL(28, 16),  // "anchoredYChanged"
        QT_MOC_LITERAL(45, 12),  // "widthChanged"
        QT_MOC_LITERAL(58, 13),  // "heightChanged"
        QT_MOC_LITERAL(72, 14),  // "opacityChanged"
        QT_MOC_LITERAL(87, 9),  // "anchoredX"
        QT_MOC_LITERAL(97, 9),  // "anchoredY"
        QT_MOC_LITERAL(107, 5),  // "width"
        QT_MOC_LITERAL(113, 6),  // "height"
        QT_MOC_LITERAL(120, 7)   // "opacity"
    },
    "ui::Panel",
    "anchoredXChanged",
    "",
    "anchoredYChanged",
    "widthChanged",
    "heightChanged",
    "opacityChanged",
    "anchoredX",
    "anchoredY",
    "width",
    "height",
    "opacity"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Five records reach 43, five one-slot lists 48, and the properties fill 49 to 73. Property and
// signal numbers agree throughout, unlike in Toggle: 'opacity' is property 4 and its notifier is
// uint(4). Keep the two orders in step, or adjust the notify column, when inserting a row.
Q_CONSTINIT static const uint qt_meta_data_ui__Panel[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       5,   49, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   44,    2, 0x06,    6 /* Public */,
       3,    0,   45,    2, 0x06,    7 /* Public */,
       4,    0,   46,    2, 0x06,    8 /* Public */,
       5,    0,   47,    2, 0x06,    9 /* Public */,
       6,    0,   48,    2, 0x06,   10 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

 // properties: name, type, flags
       7, QMetaType::Double, 0x00015103, uint(0), 0,
       8, QMetaType::Double, 0x00015103, uint(1), 0,
       9, QMetaType::Double, 0x00015103, uint(2), 0,
      10, QMetaType::Double, 0x00015103, uint(3), 0,
      11, QMetaType::Double, 0x00015103, uint(4), 0,

       0        // eod
};

// Five double properties and the class take indexes 0 to 5. The signals have no arguments, so they
// need one entry each, 6 to 10.
Q_CONSTINIT const QMetaObject ui::Panel::staticMetaObject = { {
    QMetaObject::SuperData::link<Element::staticMetaObject>(),
    qt_meta_stringdata_ui__Panel.offsetsAndSizes,
    qt_meta_data_ui__Panel,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__Panel_t,
        // property 'anchoredX'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'anchoredY'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'width'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'height'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'opacity'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Panel, std::true_type>,
        // method 'anchoredXChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'anchoredYChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'widthChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'heightChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'opacityChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

// The five method ids only emit signals. Moving, resizing or fading a panel by number goes through
// the write branch, where the same five ids select setters.
void ui::Panel::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<Panel *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->anchoredXChanged(); break;
        case 1: _t->anchoredYChanged(); break;
        case 2: _t->widthChanged(); break;
        case 3: _t->heightChanged(); break;
        case 4: _t->opacityChanged(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Panel::*)();
            if (_t _q_method = &Panel::anchoredXChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (Panel::*)();
            if (_t _q_method = &Panel::anchoredYChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (Panel::*)();
            if (_t _q_method = &Panel::widthChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (Panel::*)();
            if (_t _q_method = &Panel::heightChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (Panel::*)();
            // The last of five comparisons. A pointer to visibleChanged gets past all of them, as
            // that signal is declared in Element and has to be looked up there.
            if (_t _q_method = &Panel::opacityChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 4;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<Panel *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< double*>(_v) = _t->anchoredX(); break;
        case 1: *reinterpret_cast< double*>(_v) = _t->anchoredY(); break;
        // Each geometry value is a getter call of its own. A receiver that reads height() while
        // handling widthChanged gets whatever the panel holds at that moment, which may be the old
        // height if the setters run one after the other.
        case 2: *reinterpret_cast< double*>(_v) = _t->width(); break;
        case 3: *reinterpret_cast< double*>(_v) = _t->height(); break;
        case 4: *reinterpret_cast< double*>(_v) = _t->opacity(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<Panel *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        // Each write changes one coordinate through its own setter. Moving a panel in both
        // directions takes two calls, and the first setter has finished before the second runs.
        case 0: _t->setAnchoredX(*reinterpret_cast< double*>(_v)); break;
        case 1: _t->setAnchoredY(*reinterpret_cast< double*>(_v)); break;
        case 2: _t->setWidth(*reinterpret_cast< double*>(_v)); break;
        case 3: _t->setHeight(*reinterpret_cast< double*>(_v)); break;
        // The double is passed on as it came; no limit to the range 0 to 1 is applied at this
        // level.
        case 4: _t->setOpacity(*reinterpret_cast< double*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
    (void)_a;
}

const QMetaObject *ui::Panel::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ui::Panel::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ui__Panel.stringdata0))
        return static_cast<void*>(this);
    return Element::qt_metacast(_clname);
}

// Five methods and five properties, so both branches subtract the same number, yet they are
// separate counts and change separately. A write to 'height' is 5 after QObject, 3 after Element,
// and -2 on return.
int ui::Panel::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = Element::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 5;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 5)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 5;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        qt_static_metacall(this, _c, _id, _a);
        _id -= 5;
    }
    return _id;
}

// SIGNAL 0
void ui::Panel::anchoredXChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ui::Panel::anchoredYChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void ui::Panel::widthChanged()
{
    // Width and height have their own signals, 2 and 3. A listener interested in the size has to
    // connect to both.
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void ui::Panel::heightChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}

// SIGNAL 4
void ui::Panel::opacityChanged()
{
    // With five signals, 4 is the highest valid index. A new signal needs its table row, its
    // emitter, its invoke case and its pointer lookup under one and the same number.
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}
namespace {
// Eight strings for the one class here whose base is QAbstractListModel and not Element. It has
// its own 'visible' and visibleChanged, as it cannot inherit Element's.
struct qt_meta_stringdata_ui__ItemList_t {
    // Sixteen slots, 64 bytes with a four-byte uint. "visible", at character offset 54, begins at
    // 118.
    uint offsetsAndSizes[16];
    char stringdata0[13];
    char stringdata1[13];
    char stringdata2[1];
    char stringdata3[15];
    char stringdata4[4];
    char stringdata5[2];
    char stringdata6[6];
    char stringdata7[8];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ui__ItemList_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ui__ItemList_t qt_meta_stringdata_ui__ItemList = {
    {
        QT_MOC_LITERAL(0, 12),  // "ui::ItemList"
        QT_MOC_LITERAL(13, 12),  // "countChanged"
        QT_MOC_LITERAL(26, 0),  // ""
        QT_MOC_LITERAL(27, 14),  // "visibleChanged"
        QT_MOC_LITERAL(42, 3),  // "get"
        QT_MOC_LITERAL(46, 1),  // "i"
        QT_MOC_LITERAL(48, 5),  // "count"
        QT_MOC_LITERAL(54, 7)   // "visible"
    },
    "ui::ItemList",
    "countChanged",
    "",
    "visibleChanged",
    "get",
    "i",
    "count",
    "visible"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Three records reach 31. get() has one argument and so a three-slot list, 34 to 36, whose first
// slot is the return type, here a QObject pointer and not void. Properties begin at 37. 'count'
// has the flag word 0x00015001 and no write case, while 'visible' can be written.
Q_CONSTINIT static const uint qt_meta_data_ui__ItemList[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       3,   14, // methods
       2,   37, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   32,    2, 0x06,    3 /* Public */,
       3,    0,   33,    2, 0x06,    4 /* Public */,

 // methods: name, argc, parameters, tag, flags, initial metatype offsets
       4,    1,   34,    2, 0x102,    5 /* Public | MethodIsConst  */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,

 // methods: parameters
    QMetaType::QObjectStar, QMetaType::Int,    5,

 // properties: name, type, flags
       6, QMetaType::Int, 0x00015001, uint(0), 0,
       7, QMetaType::Bool, 0x00015103, uint(1), 0,

       0        // eod
};

// Linked to QAbstractListModel, so the signals and methods of Qt's model classes remain reachable
// and come before these in the global id order. get() has a real return type: index 5 holds
// QObject* and index 6 its int argument.
Q_CONSTINIT const QMetaObject ui::ItemList::staticMetaObject = { {
    QMetaObject::SuperData::link<QAbstractListModel::staticMetaObject>(),
    qt_meta_stringdata_ui__ItemList.offsetsAndSizes,
    qt_meta_data_ui__ItemList,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ui__ItemList_t,
        // property 'count'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'visible'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<ItemList, std::true_type>,
        // method 'countChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'visibleChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'get'
        QtPrivate::TypeAndForceComplete<QObject *, std::false_type>,
        QtPrivate::TypeAndForceComplete<int, std::false_type>
    >,
    nullptr
} };

void ui::ItemList::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<ItemList *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->countChanged(); break;
        case 1: _t->visibleChanged(); break;
        // get() is the one method in these dispatchers that returns a value. When QML calls a
        // method like this and the returned object has no parent and no explicit ownership, the
        // engine takes ownership and may delete it, so the items need a parent or C++ ownership.
        case 2: { QObject* _r = _t->get((*reinterpret_cast< std::add_pointer_t<int>>(_a[1])));
            // A caller that does not want the result passes null in _a[0]; get() still runs and
            // the store is skipped. Only the pointer is stored, the object itself is not copied.
            if (_a[0]) *reinterpret_cast< QObject**>(_a[0]) = std::move(_r); }  break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (ItemList::*)();
            // Qt's own model signals, such as rowsInserted, are not compared here. A pointer to
            // one leaves *result as it was, and the search goes on in the base classes.
            if (_t _q_method = &ItemList::countChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (ItemList::*)();
            if (_t _q_method = &ItemList::visibleChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<ItemList *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        // Fetched from count() on each read. Bindings on it are refreshed by countChanged, its
        // notifier, and not by the row signals of the model.
        case 0: *reinterpret_cast< int*>(_v) = _t->count(); break;
        case 1: *reinterpret_cast< bool*>(_v) = _t->visible(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<ItemList *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        // The switch begins at 1 because 'count', id 0, has no setter. An id keeps its table
        // position even where a case is left out, so 'visible' must not be moved to 0.
        case 1: _t->setVisible(*reinterpret_cast< bool*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
}

const QMetaObject *ui::ItemList::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Falls back to QAbstractListModel, so a list does not answer to "ui::Element" although it sits in
// the same namespace. Code that treats widgets alike by casting to Element has to handle lists
// separately.
void *ui::ItemList::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ui__ItemList.stringdata0))
        return static_cast<void*>(this);
    return QAbstractListModel::qt_metacast(_clname);
}

int ui::ItemList::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QAbstractListModel and the classes above it remove their ids in turn. What comes back as 0
    // is countChanged for a method call and 'count' for a property. How much is removed depends on
    // those Qt classes, so a global id should be looked up by name and not written into code as a
    // number.
    _id = QAbstractListModel::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 3)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 3;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 3)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 3;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        qt_static_metacall(this, _c, _id, _a);
        // 'count' is 0 and 'visible' 1 after the base call, so handled reads return -2 and -1,
        // both of which tell a derived class to stop.
        _id -= 2;
    }
    return _id;
}

// SIGNAL 0
void ui::ItemList::countChanged()
{
    // Serves bindings on 'count' only. Views learn of added or removed rows from the model's row
    // signals, which beginInsertRows() and its relatives send, so this signal does not replace
    // them.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ui::ItemList::visibleChanged()
{
    // Has the same name as Element's signal but is a separate one: a connection made to
    // Element::visibleChanged does not receive it.
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
// Restores the warning state saved by the push near the top, so source text that is compiled after
// this in the same unit gets its usual warnings.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
