#pragma once
// The registry of pages and the only way to change the visible page: keeps the back stack,
// sets the common header and backgrounds, and implements the back action.
#include "app/UIPages.h"
#include "platform/ui/Widgets.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QStack>
#include <vector>

class CameraView;
class MessageBoxController;
class UIManager;

class PageManager : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Label, HeaderText)
    Q_PROPERTY(QQmlListProperty<UIPages> pages READ pageList CONSTANT)
    Q_PROPERTY(QList<QObject *> BackGrounds READ backGroundObjects CONSTANT)
    Q_PROPERTY(UIPages *currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int depth READ depth NOTIFY currentPageChanged)

public:
    explicit PageManager(QObject *parent = nullptr);

    // The hub whose back button, colour menu and quitting the page changes use.
    void setHub(UIManager *hub) { m_hub = hub; }
    void setMessageBox(MessageBoxController *box) { m_messageBox = box; }
    // The camera view closed first by the back action (none until a camera exists).
    void setCamera(CameraView *camera) { m_camera = camera; }

    // Registers a page; the registry keeps registration order.
    UIPages *Register(UIPages *page);
    void AddBackGround(ui::Element *background);

    Q_INVOKABLE void ShowPage(const QString &page, bool showBG);
    Q_INVOKABLE void ShowPage(UIPages *page);
    void ShowPage(UIPages *page, bool showBG, bool isBack);
    Q_INVOKABLE UIPages *FindPage(const QString &pageName) const;
    // The one navigation call of the UI description: shows the page of that name as a
    // button does (backgrounds on); an unregistered name changes nothing.
    Q_INVOKABLE void Open(const QString &pageName);
    // Goes back to the page of that name as the back action would: the back stack unwinds to
    // its last entry of it, so the pages shown since are left behind. A page not on the stack is
    // shown as a new one.
    Q_INVOKABLE void ReturnTo(const QString &pageName);
    Q_INVOKABLE void ShowRequestServicePage();
    Q_INVOKABLE void GoHome();
    Q_INVOKABLE void OnBackButtonPressed();
    // A session ended: the pages shown in it can no longer be reached by the back action; only
    // the first page of the run (the splash) stays below the current one.
    void ForgetSessionPages();

    UIPages *currentPage() const { return m_currentPage; }
    const QStack<UIPages *> &Breadcrumb() const { return m_breadcrumb; }
    const std::vector<UIPages *> &uiPages() const { return m_pages; }
    const QList<ui::Element *> &BackGrounds() const { return m_backgrounds; }
    QList<QObject *> pages() const;
    QQmlListProperty<UIPages> pageList();
    QList<QObject *> backGroundObjects() const;
    int depth() const { return int(m_breadcrumb.size()); }

signals:
    void currentPageChanged();

private:
    void goBackOne();

    std::vector<UIPages *> m_pages;
    QList<ui::Element *> m_backgrounds;
    UIPages *m_currentPage = nullptr;
    QStack<UIPages *> m_breadcrumb;
    UIManager *m_hub = nullptr;
    MessageBoxController *m_messageBox = nullptr;
    CameraView *m_camera = nullptr;
};
