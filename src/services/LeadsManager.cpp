#include "services/LeadsManager.h"

#include "app/TransformExtention.h"
#include "services/ChildLeadButton.h"

LeadsManager::LeadsManager(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    ChildLeadsPanel = new ui::ItemList(QStringLiteral("ChildLeadsPanel"), this);
}

void LeadsManager::ForgetAccount()
{
    setWorkId(QString());
    UpdateChildLeads({});
}

void LeadsManager::UpdateChildLeads(const std::vector<ChildLeadModel> &leads)
{
    ChildLeads = leads;
    TransformExtention::RemoveChildTransforms(ChildLeadsPanel);
    for (const ChildLeadModel &lead : leads)
        ChildLeadsPanel->instantiate<ChildLeadButton>(m_hub)->Initialize(lead);
}
