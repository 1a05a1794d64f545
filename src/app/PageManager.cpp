/*
 * Switches between the registered pages and decides what "back" means at each moment. Page changes
 * end in the three-argument ShowPage, which hides the pages, shows the new one and, unless the
 * move is a step back, pushes the page being left onto the breadcrumb. The breadcrumb therefore
 * holds earlier pages, and the current one is kept apart in m_currentPage. OnBackButtonPressed
 * first closes whatever is open above the page and only then walks the breadcrumb or asks about
 * leaving.
 */
#include "app/PageManager.h"
#include "platform/Logging.h"

#include "app/CameraView.h"
#include "app/HamburgerController.h"
#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "keyboard/InputFieldForScreenKeyboardPanelAdjuster.h"
#include "keyboard/TextKeyboard.h"
#include "location/SearchController.h"
#include "platform/PhotoPicker.h"
#include "services/PayslipUI.h"

#include <QLoggingCategory>


PageManager::PageManager(QObject *parent) : QObject(parent)
{
    HeaderText = new ui::Label(QStringLiteral("HeaderText"), this);
}

UIPages *PageManager::Register(UIPages *page)
{
    // The manager becomes the page's parent and so deletes it with itself.
    page->setParent(this);
    m_pages.push_back(page);
    return page;
}

void PageManager::AddBackGround(ui::Element *background)
{
    m_backgrounds.append(background);
}

UIPages *PageManager::FindPage(const QString &pageName) const
{
    // The first registered page with the name wins, so names have to be unique.
    for (UIPages *page : m_pages)
        if (page->objectName() == pageName)
            return page;
    qCWarning(lcApp) << "no page named" << pageName;
    return nullptr;
}

void PageManager::ShowPage(const QString &page, bool showBG)
{
    ShowPage(FindPage(page), showBG, false);
}

void PageManager::ShowPage(UIPages *page)
{
    ShowPage(page, true, false);
}

void PageManager::Open(const QString &pageName)
{
    UIPages *page = FindPage(pageName);
    if (!page)
        qCWarning(lcApp) << "no page" << pageName << "to open";
    ShowPage(page);
}

void PageManager::ShowPage(UIPages *page, bool showBG, bool isBack)
{
    if (!page)
        return; // an unregistered name: the page change does not take place
    for (UIPages *each : m_pages)
        each->HidePage();
    // The menu is only toggled when open; toggling a closed one would open it on each page change.
    if (HamburgerController::Instance && HamburgerController::Instance->currentStateOfHamMenu())
        HamburgerController::Instance->ToggleSideMenu();
    if (m_hub)
        m_hub->backButton->setVisible(!page->blockBackButtonAction());
    // A step back must not record the page being left, or the next back would return to it.
    if (!isBack && m_currentPage)
        m_breadcrumb.push(m_currentPage);
    m_currentPage = page;
    page->ShowPage();
    // Read after the page has been shown, so a title the page sets while showing is picked up.
    HeaderText->setText(page->HeaderText());
    for (ui::Element *bg : m_backgrounds)
        bg->setVisible(showBG);
    emit currentPageChanged();
}

void PageManager::ReturnTo(const QString &pageName)
{
    UIPages *page = FindPage(pageName);
    if (!page)
        return;
    const qsizetype at = m_breadcrumb.lastIndexOf(page);
    if (at < 0) {
        ShowPage(page, true, false);
        return;
    }
    // Cuts off the target and everything after it. With the trail P, Q, R and S on screen,
    // returning to Q finds index 1, leaves P, and shows Q as a step back.
    m_breadcrumb.resize(at);
    ShowPage(page, true, true);
}

void PageManager::ShowRequestServicePage()
{
    ShowPage(FindPage(QStringLiteral("ServiceRequisition")), true, false);
}

void PageManager::GoHome()
{
    // With the trail P, Q, R and S on screen, this leaves P, Q; ShowPage then adds S, and the pop
    // below removes it again, so home ends with P, Q behind it.
    while (m_breadcrumb.size() > 2)
        m_breadcrumb.pop();
    ShowPage(FindPage(QStringLiteral("Landing")), true, false);
    if (!m_breadcrumb.isEmpty())
        m_breadcrumb.pop();
    // ShowPage sent this signal while the left page was still on the trail, so it is sent again
    // for the final trail.
    emit currentPageChanged();
}

void PageManager::ForgetSessionPages()
{
    // Keeps only the oldest page: P, Q, R becomes P. If P is the page on screen, the trail is
    // emptied, since back would otherwise lead to the same page.
    if (m_breadcrumb.size() > 1)
        m_breadcrumb.resize(1);
    if (!m_breadcrumb.isEmpty() && m_breadcrumb.top() == m_currentPage)
        m_breadcrumb.clear();
    emit currentPageChanged();
}

void PageManager::goBackOne()
{
    if (m_breadcrumb.isEmpty())
        return;
    ShowPage(m_breadcrumb.pop(), true, true);
}

// Each press does one thing: the first open layer that matches is closed and the method returns.
// The order of the tests is therefore the order in which layers close, and a new overlay needs its
// own test before the page logic. The message box is closed by clicking its button, so the stored
// action and the hiding run as they do for a tap.
void PageManager::OnBackButtonPressed()
{
    // A request is pending: back stops waiting for it, and nothing else.
    if (m_hub && m_hub->loadingPanel->visible()) {
        m_hub->CancelLoading();
        return;
    }
    // What lies over the page closes first, as back does on a phone: a popup, an open list, the menu.
    if (m_messageBox && m_messageBox->isShown()) {
        // A question's second button is its "No"; a plain message has only its one way out.
        if (m_messageBox->button2->visible())
            m_messageBox->button2->click();
        else
            m_messageBox->button1->click();
        return;
    }
    // The on-screen keyboard goes down, and nothing else happens.
    if (TextKeyboard::instance && TextKeyboard::instance->isActive()) {
        TextKeyboard::instance->setIsActive(false);
        if (InputFieldForScreenKeyboardPanelAdjuster::instance)
            InputFieldForScreenKeyboardPanelAdjuster::instance->KeyboardDown();
        return;
    }
    if (ui::Dropdown::CloseOpenList())
        return;
    // The panels laid over a page close before the page is left.
    if (m_hub && m_hub->searchController && m_hub->searchController->currentStateOfSearchMenu()) {
        m_hub->searchController->ToggleSearchMenu();
        return;
    }
    if (m_hub && m_hub->referralPanel->visible()) {
        m_hub->referralPanel->hide();
        return;
    }
    if (m_hub && m_hub->payslipUi && m_hub->payslipUi->PayslipRoot->visible()) {
        m_hub->payslipUi->Hide();
        return;
    }
    if (HamburgerController::Instance && HamburgerController::Instance->currentStateOfHamMenu()) {
        HamburgerController::Instance->ToggleSideMenu();
        return;
    }
    if (m_hub && m_hub->PhotoPicker && m_hub->PhotoPicker->isOpen()) {
        m_hub->PhotoPicker->Cancel();
        return;
    }
    if (m_camera && m_camera->camAvailable()) {
        m_camera->CloseCamera();
        return;
    }
    if (m_hub && m_hub->currentStateOfColorMenu()) {
        m_hub->ToggleColorMenu();
        return;
    }
    // The page may use the press for itself; returning true ends the handling here.
    if (m_currentPage && m_currentPage->interceptBack && m_currentPage->interceptBack())
        return;
    const bool blocked = m_currentPage && m_currentPage->blockBackButtonAction();
    // Home's exit question means leaving the app: going back from it would be signing out.
    const bool home = m_currentPage && m_currentPage->objectName() == QLatin1String("Landing");
    // Taken when there is an earlier page to return to, except on a home page that blocks back. An
    // unblocked page is left at once, a blocked one only after "Yes".
    if (!m_breadcrumb.isEmpty() && !(blocked && home)) {
        if (!blocked) {
            goBackOne();
        } else if (m_messageBox) {
            // The listener goes in before Show, which would drop an action left from an earlier
            // message and keeps only fresh ones.
            m_messageBox->AddButton1Listener([this] { goBackOne(); });
            m_messageBox->Show(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Are you Sure to Exit?")), QStringLiteral("error"),
                               QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Yes")), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No")));
        }
        return;
    }
    // Reached with an empty trail, or on a blocking home page whatever its trail holds; here "Yes"
    // quits the app instead of going back.
    if (blocked && m_messageBox) {
        m_messageBox->AddButton1Listener([this] {
            if (m_hub)
                m_hub->Quit();
        });
        m_messageBox->Show(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Are you Sure to Exit?")), QStringLiteral("error"), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Yes")),
                           QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No")));
    }
    // The page is told of the press whether or not the exit question was put up, and without
    // waiting for the answer.
    if (m_currentPage)
        emit m_currentPage->backButtonFunction();
}

QList<QObject *> PageManager::pages() const
{
    return {m_pages.begin(), m_pages.end()};
}

QQmlListProperty<UIPages> PageManager::pageList()
{
    // Hands QML a view of m_pages itself, not a copy, through count and index functions only, so
    // QML can read the list but cannot add to it or clear it.
    return {this, &m_pages, [](QQmlListProperty<UIPages> *list) {
                return qsizetype(static_cast<std::vector<UIPages *> *>(list->data)->size());
            },
            [](QQmlListProperty<UIPages> *list, qsizetype i) {
                return static_cast<std::vector<UIPages *> *>(list->data)->at(size_t(i));
            }};
}

QList<QObject *> PageManager::backGroundObjects() const
{
    return {m_backgrounds.begin(), m_backgrounds.end()};
}
