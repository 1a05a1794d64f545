/*
 * Tracks whether a page is active, signalling activeChanged only on a real change, while appear
 * and closed events fire on every call.
 */
#include "app/UIPages.h"

void UIPages::ShowPage()
{
    if (!m_active) {
        m_active = true;
        emit activeChanged();
    }
    emit OnPageAppear();
    if (pageViewed)
        pageViewed(objectName());
}

void UIPages::HidePage()
{
    if (m_active) {
        m_active = false;
        emit activeChanged();
    }
    emit OnPageClosed();
}
