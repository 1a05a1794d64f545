/****************************************************************************
** Meta object code from reading C++ file 'SystemServices.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/platform/SystemServices.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'SystemServices.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
// Each array counts its terminating zero, so the 11 letters of "linkArrived" need 12 chars. The
// eight integers are an offset and a length for each of the four strings.
struct qt_meta_stringdata_platform__SystemServices_t {
    uint offsetsAndSizes[8];
    char stringdata0[25];
    char stringdata1[12];
    char stringdata2[1];
    char stringdata3[4];
};
// Offsets count from the start of the struct, not of the text. With 4-byte integers the table
// takes 32 bytes, so "linkArrived" at text position 25 is stored as offset 57.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_platform__SystemServices_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_platform__SystemServices_t qt_meta_stringdata_platform__SystemServices = {
    {
        QT_MOC_LITERAL(0, 24),  // "platform::SystemServices"
        QT_MOC_LITERAL(25, 11),  // "linkArrived"
        QT_MOC_LITERAL(37, 0),  // ""
        QT_MOC_LITERAL(38, 3)   // "url"
    },
    "platform::SystemServices",
    "linkArrived",
    "",
    "url"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Integers addressed by index. The header fills 0 to 13, so the one method row starts at 14; that
// row has six entries, so its parameters start at 20. Names are string numbers: 1 is "linkArrived"
// and 3 is "url". The row's final 1 is where its types begin in the metatype array, because entry
// 0 there is the class itself.
Q_CONSTINIT static const uint qt_meta_data_platform__SystemServices[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    1,   20,    2, 0x06,    1 /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString,    3,

       0        // eod
};

// The order of the type list must match the metatype offset in the integer table: the class, then
// the signal's return type, then its argument. Linking to QObject's meta object lets lookups
// continue into the base class.
Q_CONSTINIT const QMetaObject platform::SystemServices::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_platform__SystemServices.offsetsAndSizes,
    qt_meta_data_platform__SystemServices,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_platform__SystemServices_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<SystemServices, std::true_type>,
        // method 'linkArrived'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>
    >,
    nullptr
} };

// Ids here are local to this class, with 0 for linkArrived. In a call, _a[0] is reserved for the
// return value and arguments start at _a[1]. Other ids are ignored.
void platform::SystemServices::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<SystemServices *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->linkArrived((*reinterpret_cast< std::add_pointer_t<QString>>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (SystemServices::*)(const QString & );
            // Maps a pointer to member back to its signal index, as pointer-based connects need.
            // Without a match the result is left untouched.
            if (_t _q_method = &SystemServices::linkArrived; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
    }
}

const QMetaObject *platform::SystemServices::metaObject() const
{
    // A dynamic meta object installed on the instance takes precedence over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *platform::SystemServices::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // Compares the text, not the pointer, so the caller may pass its own copy of the name. Other
    // names go on to the base class.
    if (!strcmp(_clname, qt_meta_stringdata_platform__SystemServices.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int platform::SystemServices::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class goes first and subtracts its own method count, so what remains is numbered
    // from this class. A negative result means a base class has already handled the call.
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        // Removes this class's single method from the id: 0 becomes -1, meaning handled, while 1
        // becomes 0, the first method of a derived class.
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // An invalid metatype reports that there is no argument type to register for this method.
        if (_id < 1)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 1;
    }
    return _id;
}

// SIGNAL 0
void platform::SystemServices::linkArrived(const QString & _t1)
{
    // Slot 0 is null because the signal returns void. The argument is passed by address, and the
    // const is cast away only to fit the void pointer array.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}
namespace {
// Only the class name is stored: 31 characters plus the terminator, after one offset and length
// pair.
struct qt_meta_stringdata_platform__DesktopSystemServices_t {
    uint offsetsAndSizes[2];
    char stringdata0[32];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_platform__DesktopSystemServices_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_platform__DesktopSystemServices_t qt_meta_stringdata_platform__DesktopSystemServices = {
    {
        QT_MOC_LITERAL(0, 31)   // "platform::DesktopSystemServices"
    },
    "platform::DesktopSystemServices"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

Q_CONSTINIT static const uint qt_meta_data_platform__DesktopSystemServices[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

       0        // eod
};

// The super link goes to SystemServices, so linkArrived is found through this class without being
// listed again.
Q_CONSTINIT const QMetaObject platform::DesktopSystemServices::staticMetaObject = { {
    QMetaObject::SuperData::link<SystemServices::staticMetaObject>(),
    qt_meta_stringdata_platform__DesktopSystemServices.offsetsAndSizes,
    qt_meta_data_platform__DesktopSystemServices,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_platform__DesktopSystemServices_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<DesktopSystemServices, std::true_type>
    >,
    nullptr
} };

// This class declares no methods of its own, so there is nothing to dispatch; the casts silence
// unused parameter warnings.
void platform::DesktopSystemServices::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

const QMetaObject *platform::DesktopSystemServices::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *platform::DesktopSystemServices::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_platform__DesktopSystemServices.stringdata0))
        return static_cast<void*>(this);
    return SystemServices::qt_metacast(_clname);
}

int platform::DesktopSystemServices::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // With no local methods there is nothing to subtract, so the id left by SystemServices is
    // already right for a further derived class.
    _id = SystemServices::qt_metacall(_c, _id, _a);
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
