/****************************************************************************
** Meta object code from reading C++ file 'Clock.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/platform/Clock.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'Clock.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Gives Clock and its two subclasses, RealClock and ManualClock, their Qt run-time type
// information. Each class gets a name string, a table of counts, a static meta-object pointing at
// both, and the overrides through which QObject code reaches them. The meta-objects form a chain
// from RealClock or ManualClock through Clock to QObject, and casts and meta-calls walk the same
// chain. None of the three adds signals, slots or properties, so a call by index is left to the
// base classes.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
struct qt_meta_stringdata_platform__Clock_t {
    uint offsetsAndSizes[2];
    char stringdata0[16];
};
// Offsets count from the start of the struct, not of the text, so the size of the offset array is
// added. With two 4-byte uints, the literal at 0 gets offset 8 and length 15; the length leaves
// out the terminating zero that makes the array 16 bytes.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_platform__Clock_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_platform__Clock_t qt_meta_stringdata_platform__Clock = {
    {
        QT_MOC_LITERAL(0, 15)   // "platform::Clock"
    },
    "platform::Clock"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// The zero counts tell Qt that Clock adds no methods, properties, enums or constructors of its
// own, which is why the static metacall below has nothing to dispatch.
Q_CONSTINIT static const uint qt_meta_data_platform__Clock[] = {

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

// The link to the parent's meta-object is what lets inherits() and qobject_cast climb to QObject.
// The metatype array holds just the class itself, as there are no property or method types to
// list.
Q_CONSTINIT const QMetaObject platform::Clock::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_platform__Clock.offsetsAndSizes,
    qt_meta_data_platform__Clock,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_platform__Clock_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Clock, std::true_type>
    >,
    nullptr
} };

void platform::Clock::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

const QMetaObject *platform::Clock::metaObject() const
{
    // A dynamic meta-object attached to this instance, as QML can do, takes precedence over the
    // static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *platform::Clock::qt_metacast(const char *_clname)
{
    // Checked first because strcmp must not be given a null pointer.
    if (!_clname) return nullptr;
    // The match is on the qualified name: "platform::Clock" returns this object, while plain
    // "Clock" goes on to QObject and ends as null.
    if (!strcmp(_clname, qt_meta_stringdata_platform__Clock.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int platform::Clock::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QObject takes its own method indexes off _id and returns the rest. Clock adds none, so the
    // remainder goes back unchanged for a subclass to use; a negative value means the call was
    // already handled.
    _id = QObject::qt_metacall(_c, _id, _a);
    return _id;
}
namespace {
struct qt_meta_stringdata_platform__RealClock_t {
    uint offsetsAndSizes[2];
    char stringdata0[20];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_platform__RealClock_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_platform__RealClock_t qt_meta_stringdata_platform__RealClock = {
    {
        QT_MOC_LITERAL(0, 19)   // "platform::RealClock"
    },
    "platform::RealClock"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

Q_CONSTINIT static const uint qt_meta_data_platform__RealClock[] = {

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

// The parent link names Clock rather than QObject, so a RealClock is also recognised as a Clock.
Q_CONSTINIT const QMetaObject platform::RealClock::staticMetaObject = { {
    QMetaObject::SuperData::link<Clock::staticMetaObject>(),
    qt_meta_stringdata_platform__RealClock.offsetsAndSizes,
    qt_meta_data_platform__RealClock,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_platform__RealClock_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<RealClock, std::true_type>
    >,
    nullptr
} };

void platform::RealClock::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

const QMetaObject *platform::RealClock::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *platform::RealClock::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_platform__RealClock.stringdata0))
        return static_cast<void*>(this);
    // Asking a RealClock for "platform::Clock" fails the comparison above and is answered here by
    // the parent.
    return Clock::qt_metacast(_clname);
}

int platform::RealClock::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The index passes through Clock and then QObject before it comes back, each taking off its
    // own methods.
    _id = Clock::qt_metacall(_c, _id, _a);
    return _id;
}
namespace {
struct qt_meta_stringdata_platform__ManualClock_t {
    uint offsetsAndSizes[2];
    char stringdata0[22];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_platform__ManualClock_t::offsetsAndSizes) + ofs), len 
// The name has 21 characters and is stored in 22 bytes; its recorded offset is again 8, just past
// the two uints.
Q_CONSTINIT static const qt_meta_stringdata_platform__ManualClock_t qt_meta_stringdata_platform__ManualClock = {
    {
        QT_MOC_LITERAL(0, 21)   // "platform::ManualClock"
    },
    "platform::ManualClock"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

Q_CONSTINIT static const uint qt_meta_data_platform__ManualClock[] = {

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

// ManualClock hangs directly under Clock, as a sibling of RealClock, so a cast from one to the
// other yields null.
Q_CONSTINIT const QMetaObject platform::ManualClock::staticMetaObject = { {
    QMetaObject::SuperData::link<Clock::staticMetaObject>(),
    qt_meta_stringdata_platform__ManualClock.offsetsAndSizes,
    qt_meta_data_platform__ManualClock,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_platform__ManualClock_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<ManualClock, std::true_type>
    >,
    nullptr
} };

void platform::ManualClock::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

const QMetaObject *platform::ManualClock::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *platform::ManualClock::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_platform__ManualClock.stringdata0))
        return static_cast<void*>(this);
    // Names other than its own climb to Clock and then QObject, and null comes back when none of
    // them matches.
    return Clock::qt_metacast(_clname);
}

int platform::ManualClock::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = Clock::qt_metacall(_c, _id, _a);
    return _id;
}
// Ends the suppression of deprecation warnings pushed at the top, so it does not leak into code
// compiled after this.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
