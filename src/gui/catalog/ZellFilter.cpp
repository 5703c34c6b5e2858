#include "gui/catalog/ZellFilter.h"

#include "gui/ui/ListBox.h"

#include <QChildEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

class Filter : public QObject
{
public:
    Filter(int laenge, const QString &verboten, QObject *parent)
        : QObject(parent)
        , m_laenge(laenge)
        , m_verboten(verboten)
    {
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::ChildPolished) {
            auto *feld = qobject_cast<QLineEdit *>(static_cast<QChildEvent *>(e)->child());
            if (feld && !feld->property("gbBegrenzt").toBool()) {
                feld->setProperty("gbBegrenzt", true);
                feld->setMaxLength(m_laenge);
                if (!m_verboten.isEmpty()) {
                    const QRegularExpression muster(
                        QStringLiteral("[^%1]*").arg(QRegularExpression::escape(m_verboten)));
                    feld->setValidator(new QRegularExpressionValidator(muster, feld));
                }
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    int m_laenge;
    QString m_verboten;
};

} // namespace

void BegrenzeZellEditor(ListBox *liste, int laenge, const QString &verboten)
{
    liste->viewport()->installEventFilter(new Filter(laenge, verboten, liste));
}
