#include "support/interlocutor.h"

#include "platform/failure.h"

namespace Fncts {
namespace {

class ErreurStandard final : public Interlocuteur {
public:
    void Alerter(const QString& texte) override { platform::reportOnStandardError(texte); }

    Reponse Repondre(const Message& message) override
    {
        platform::reportOnStandardError((message.texte + '\n' + message.explication).trimmed());
        return Reponse::Aucune;
    }

    FileItem Choisir(Element, const FileItem&, const QString&) override { return {}; }
};

Interlocuteur* actuel = nullptr;

} // namespace

Interlocuteur& Personne()
{
    static ErreurStandard personne;
    return personne;
}

void ParlerA(Interlocuteur& qui)
{
    actuel = &qui;
}

Interlocuteur& InterlocuteurActuel()
{
    return actuel ? *actuel : Personne();
}

} // namespace Fncts
