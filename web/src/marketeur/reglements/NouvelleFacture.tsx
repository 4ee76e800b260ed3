// A new client invoice: the client (among those with printed notes to invoice), the invoice's day and its
// notes, all ticked at first. The domain offers the clients and their notes (computed in the worker), says
// the total and the confirmation; the server numbers the invoice once it accepts it.
import { type FormEvent, useMemo, useState } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import { type ClientAFacturer, confirmationDeLaFacture, formaterDate, totalDeLaNouvelleFacture } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { avecConfirmation, dateDepuisTexte, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { Champ, ligneDuChamp } from '../../socle/formulaires/champs';
import { echecDeLEnregistrement } from '../../socle/formulaires/echec';
import { aujourdhui } from '../../socle/horloge';
import { M } from '../adresses';
import { lectureDesClientsAFacturer } from '../clients/lectures';
import { useAbonne } from '../lectures/reglages';
import { useActionsFacturesClients } from './gestes';
import * as T from './textes';
import './factures.css';

export function NouvelleFacture() {
  const { valeur: clients } = useLectureSuivie(lectureDesClientsAFacturer(useAbonne()));
  const [parametres] = useSearchParams();
  if (clients === undefined) return null;
  const demande = parametres.get('client');
  const depart = clients.find((c) => c.id === demande) ?? clients[0] ?? null;
  return <Saisie clients={clients} depart={depart?.id ?? null} />;
}

function Saisie({ clients, depart }: { clients: ClientAFacturer[]; depart: string | null }) {
  const naviguer = useNavigate();
  const { creerFacture } = useActionsFacturesClients();
  // The client chosen while it is still offered, else the one the address asks for, else the first.
  const [choisi, poserChoisi] = useState<string | null>(null);
  const client = clients.find((c) => c.id === choisi) ?? clients.find((c) => c.id === depart) ?? null;
  const [decoches, poserDecoches] = useState<ReadonlySet<string>>(new Set());
  const [date, poserDate] = useState(() => formaterDate(aujourdhui()));
  const [erreurs, poserErreurs] = useState<{ bons?: string; date?: string; generale?: string }>({});
  const { enCours, enregistrer } = useEnregistrement();
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(M.reglements) });
  const cochees = useMemo(() => (client ? client.bons.filter((b) => !decoches.has(b.id)) : []), [client, decoches]);
  const total = useMemo(() => totalDeLaNouvelleFacture(cochees.map((b) => b.montant)), [cochees]);
  const options = useMemo(() => clients.map((c) => ({ valeur: c.id, libelle: c.nom })), [clients]);

  const choisirClient = (id: string | null) => {
    poserChoisi(id);
    poserDecoches(new Set());
  };
  const cocher = (id: string, cochee: boolean) =>
    poserDecoches((avant) => {
      const apres = new Set(avant);
      if (cochee) apres.delete(id);
      else apres.add(id);
      return apres;
    });

  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!client) return;
    const jour = dateDepuisTexte(date);
    const fautes = { bons: cochees.length === 0 ? T.COCHEZ_UN_BON : undefined, date: jour ? undefined : T.DATE_ILLISIBLE };
    poserErreurs(fautes);
    if (fautes.bons || !jour) return;
    void enregistrer(async () => {
      try {
        const id = await creerFacture({ clientId: client.id, clientNom: client.nom, bonIds: cochees.map((b) => b.id), dateeDu: jour });
        const montant = cochees.reduce((somme, b) => somme + b.montant, 0);
        naviguer(M.factureClient(id), {
          state: avecConfirmation({ phrase: confirmationDeLaFacture(cochees.length, montant, client.nom) }),
        });
      } catch (echec) {
        const { refus, generale } = echecDeLEnregistrement(echec, ['datee_du'], T.PAS_ENREGISTREE);
        poserErreurs({ date: refus?.raison, generale: generale ?? undefined });
      }
    });
  };

  return (
    <form ref={formulaire} className="nouvelle-facture" onSubmit={soumettre} noValidate>
      <EnTeteDuFormulaire
        fil={[{ libelle: T.REGLEMENTS_DES_CLIENTS, vers: M.reglements }, { libelle: T.NOUVELLE_FACTURE }]}
        titre={T.NOUVELLE_FACTURE}
        introduction={T.CHAPO_NOUVELLE_FACTURE}
      />
      <div className="card nouvelle-facture-champs">
        <Champ id="facture-client" libelle={T.CLIENT}>
          <SelectRecherche
            id="facture-client"
            options={options}
            valeur={client?.id ?? null}
            onChange={choisirClient}
            placeholder={clients.length === 0 ? T.AUCUN_BON_A_FACTURER : T.CHOISIR_LE_CLIENT}
            vide={T.AUCUN_CLIENT_NE_CORRESPOND}
            desactive={clients.length === 0}
          />
        </Champ>
        <ChampTexte id="facture-datee-du" libelle={T.DATEE_DU} data-date="" valeur={date} surSaisie={poserDate} erreur={erreurs.date} />
      </div>
      <section className="card nouvelle-facture-bons" aria-labelledby="facture-bons">
        <h2 id="facture-bons">{T.SES_BONS_A_FACTURER}</h2>
        {client && client.bons.length > 0 ? (
          <div className="nouvelle-facture-cases" aria-describedby={erreurs.bons ? ligneDuChamp('facture-bons') : undefined}>
            {client.bons.map((b) => (
              <label key={b.id} className="cible">
                <input type="checkbox" checked={!decoches.has(b.id)} onChange={(e) => cocher(b.id, e.target.checked)} />
                <span>
                  {b.libelle}
                  <span className="sous">{b.detail}</span>
                </span>
              </label>
            ))}
          </div>
        ) : (
          <p className="vide">{T.AUCUN_BON_POUR_CE_CLIENT}</p>
        )}
        {erreurs.bons && (
          <div className="help er" role="alert" id={ligneDuChamp('facture-bons')}>
            {erreurs.bons}
          </div>
        )}
      </section>
      <BarreDuFormulaire
        erreur={erreurs.generale ?? null}
        annuler={() => naviguer(M.reglements)}
        enregistrer={T.ENREGISTRER_LA_FACTURE}
        enCours={enCours}
        desactive={!client}
        etat={total}
      />
      <p className="help">{T.NUMERO_DU_SERVEUR}</p>
    </form>
  );
}
