/*
 * Gives one canvas tool its button and carries out the tool when the button is clicked. Step()
 * copies what the canvas can do into the button's clickable state, and Use() ends with it so that
 * the button reflects its own action at once.
 */
#include "visualiser/PaintToolButton.h"

#include "app/MessageBoxController.h"
#include "net/FilePaths.h"
#include "platform/Clock.h"
#include "platform/Logging.h"

#include <QDir>
#include <QLocale>

PaintToolButton::PaintToolButton(Tool tool, paint::PaintCanvas *canvas, QObject *parent)
    : QObject(parent), m_tool(tool), m_canvas(canvas)
{
    // Indexed by the Tool value, so the names must stay in the enum's order and a new tool needs
    // its name at the same position.
    static const char *names[] = {"UndoButton", "RedoButton", "ClearButton", "SaveLayerButton"};
    button = new ui::Button(QString::fromLatin1(names[int(tool)]), this);
    connect(button, &ui::Button::clicked, this, &PaintToolButton::Use);
    Step();
}

void PaintToolButton::Step()
{
    switch (m_tool) {
    case Tool::Undo: button->setInteractable(m_canvas->CanUndo()); break;
    case Tool::Redo: button->setInteractable(m_canvas->CanRedo()); break;
    // Clear and save set no condition: they stay clickable whatever the canvas holds.
    default: button->setInteractable(true); break;
    }
}

QString PaintToolButton::LayerPath()
{
    const QString time = QLocale().toString(platform::Clock::wallTime().time(), QLocale::LongFormat);
    return QDir(FilePaths::basePath).filePath(QStringLiteral("ResData/WallPainter_") + time + QStringLiteral(".png"));
}

void PaintToolButton::Use()
{
    switch (m_tool) {
    case Tool::Undo: m_canvas->Undo(); break;
    case Tool::Redo: m_canvas->Redo(); break;
    case Tool::Clear: m_canvas->ClearAll(); break;
    case Tool::SaveLayer: {
        const QString path = LayerPath();
        // The folder must exist before the picture is written; mkpath also succeeds when it is
        // already there.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!paint::PaintCanvas::SavePicture(m_canvas->FirstLayerPicture(), path, LayerWidth, LayerHeight)) {
            // Reporting success for a file that was not written would be a lie.
            qCWarning(lcVisualiser) << "The paint layer could not be written to" << path;
            ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The painted layer could not be saved.")));
            // Leaving early skips the success message and Step(); the save button's state does not
            // depend on the canvas anyway.
            return;
        }
        ShowSuccess(SavedText);
        break;
    }
    }
    Step();
}
