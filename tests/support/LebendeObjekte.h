#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>

#include <gtest/gtest.h>

// Qt's hooks for tools that follow objects (they keep this layout across Qt 6): every QObject
// is announced at its construction and at its destruction.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];

// The QObjects made while it lives and not yet destroyed, for tests of what a window leaves
// behind once it is gone. One at a time.
class LebendeObjekte
{
public:
    LebendeObjekte()
    {
        EXPECT_EQ(s_aktiv, nullptr);
        s_aktiv = this;
        m_vorher[0] = qtHookData[AddQObject];
        m_vorher[1] = qtHookData[RemoveQObject];
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(&neu);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&weg);
    }
    ~LebendeObjekte()
    {
        qtHookData[AddQObject] = m_vorher[0];
        qtHookData[RemoveQObject] = m_vorher[1];
        // A hook still running on another thread ends first.
        const QMutexLocker sperre(&m_sperre);
        s_aktiv = nullptr;
    }
    LebendeObjekte(const LebendeObjekte &) = delete;
    LebendeObjekte &operator=(const LebendeObjekte &) = delete;

    // How many of them are of type T.
    template<class T> int Anzahl()
    {
        const QMutexLocker sperre(&m_sperre);
        int n = 0;
        for (QObject *o : std::as_const(m_lebend))
            n += qobject_cast<T *>(o) != nullptr;
        return n;
    }

private:
    enum { AddQObject = 3, RemoveQObject = 4 };
    using Hook = void (*)(QObject *);

    static void neu(QObject *o)
    {
        const QMutexLocker sperre(&s_aktiv->m_sperre);
        s_aktiv->m_lebend.insert(o);
        if (s_aktiv->m_vorher[0])
            reinterpret_cast<Hook>(s_aktiv->m_vorher[0])(o);
    }
    static void weg(QObject *o)
    {
        const QMutexLocker sperre(&s_aktiv->m_sperre);
        s_aktiv->m_lebend.remove(o);
        if (s_aktiv->m_vorher[1])
            reinterpret_cast<Hook>(s_aktiv->m_vorher[1])(o);
    }

    static inline LebendeObjekte *s_aktiv = nullptr;
    QMutex m_sperre;
    QSet<QObject *> m_lebend;
    quintptr m_vorher[2] = {};
};
