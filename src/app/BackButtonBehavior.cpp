/*
 * Passes a button press on to the hub's page manager; without a hub or page manager the press does
 * nothing.
 */
#include "app/BackButtonBehavior.h"

#include "app/PageManager.h"
#include "app/UIManager.h"

void BackButtonBehavior::OnClickFunction()
{
    if (UIManager::instance && UIManager::instance->PageManager)
        UIManager::instance->PageManager->OnBackButtonPressed();
}
