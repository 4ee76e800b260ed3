// A business bringer's form: a new person with the stations it brought and one amount per litre for them,
// or a change of a person's name and telephone. The domain offers the stations and the amounts, checks
// what is typed (after a first save attempt, again at each keystroke) and says the confirmation.
import { type FormEvent, useMemo, useState } from 'react';
import { Navigate, useNavigate, useParams } from 'react-router';
import {
  formaterTelephone,
  type LigneApporteurs,
  montantsAOffrir,
  saisieDeLApporteur,
  type StationAOffrir,
  stationsAOffrir,
  type ValeurApporteur,
} from '../../domaine';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { avecConfirmation, messageDeLEchec, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { M } from '../adresses';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { Carte } from '../../socle/formulaires/champs';
import { useApporteurs } from '../clients/lectures';
import { useClientsLus } from '../lectures';
import { useActionsApporteurs } from './gestes';
import { useStationsActives } from './lectures';
import './apporteurs.css';
import * as T from './textes';

export function FormulaireApporteur() {
  const { id = null } = useParams();
  const { apporteurs, pret: apporteursLus } = useApporteurs();
  const { stations, pret: stationsLues } = useStationsActives();
  const { clients, pret: clientsLus } = useClientsLus();
  const offertes = useMemo(
    () => stationsAOffrir(stations, [...clients.values()], apporteurs),
    [stations, clients, apporteurs],
  );
  if (!apporteursLus || !stationsLues || !clientsLus) return null;
  const apporteur = id === null ? null : apporteurs.find((a) => a.id === id);
  if (apporteur === undefined) return <Navigate to={M.apporteurs} replace />;
  return <Saisie key={id ?? ''} apporteur={apporteur} stations={offertes} />;
}

function Saisie({ apporteur, stations }: { apporteur: LigneApporteurs | null; stations: StationAOffrir[] }) {
  const naviguer = useNavigate();
  const actions = useActionsApporteurs();
  const montants = useMemo(montantsAOffrir, []);
  const [valeur, poserValeur] = useState<ValeurApporteur>(() => ({
    creation: apporteur === null,
    nom: apporteur?.nom ?? '',
    telephone: apporteur?.telephone ? formaterTelephone(apporteur.telephone) : '',
    montant: montants[0]!.valeur,
    autre: '',
    stations: [],
  }));
  const [essaye, poserEssaye] = useState(false);
  const [erreur, poserErreur] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const lue = useMemo(() => saisieDeLApporteur(valeur), [valeur]);
  const erreurs = essaye ? lue.erreurs : { nom: null, telephone: null, montant: null };
  const sortie = apporteur ? M.apporteur(apporteur.id) : M.apporteurs;
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(sortie) });
  const changer = <K extends keyof ValeurApporteur>(cle: K) => (v: ValeurApporteur[K]) => poserValeur((avant) => ({ ...avant, [cle]: v }));
  const cocher = (id: string, cochee: boolean) =>
    changer('stations')(cochee ? [...valeur.stations, id] : valeur.stations.filter((s) => s !== id));

  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    poserEssaye(true);
    const saisie = lue.apporteur;
    if (!saisie) return;
    void enregistrer(async () => {
      try {
        const id = apporteur
          ? (await actions.modifierApporteur(apporteur.id, saisie.nom, saisie.telephone), apporteur.id)
          : await actions.creerApporteur(saisie);
        naviguer(M.apporteur(id), { state: avecConfirmation({ phrase: lue.confirmation }) });
      } catch (echec) {
        poserErreur(messageDeLEchec(echec, T.PAS_ENREGISTREE));
      }
    });
  };

  return (
    <form ref={formulaire} className="formulaire-client" onSubmit={soumettre} noValidate>
      <EnTeteDuFormulaire
        fil={[
          { libelle: T.FICHES },
          { libelle: T.CEUX_QUI_RAPPORTENT, vers: M.apporteurs },
          ...(apporteur ? [{ libelle: apporteur.nom, vers: M.apporteur(apporteur.id) }] : []),
          { libelle: apporteur ? T.MODIFIER_LA_FICHE : T.NOUVELLE_PERSONNE },
        ]}
        titre={apporteur ? T.MODIFIER_LA_FICHE : T.NOUVELLE_PERSONNE_QUI_RAPPORTE}
        introduction={apporteur ? T.SES_AFFAIRES_SE_REGLENT : T.ELLE_TOUCHERA}
      />
      <Carte titre={T.LA_PERSONNE} phrase={T.CELUI_OU_CELLE}>
        <ChampTexte
          id="apporteur-nom"
          libelle={T.PRENOM_ET_NOM}
          placeholder={T.PRENOM_ET_NOM}
          valeur={valeur.nom}
          surSaisie={changer('nom')}
          erreur={erreurs.nom}
        />
        <ChampTexte
          id="apporteur-telephone"
          libelle={T.TELEPHONE}
          inputMode="tel"
          placeholder={T.INDICE_TELEPHONE}
          valeur={valeur.telephone}
          surSaisie={changer('telephone')}
          onBlur={() => lue.apporteur?.telephone && changer('telephone')(formaterTelephone(lue.apporteur.telephone))}
          erreur={erreurs.telephone}
        />
        {!apporteur && (
          <div className="f">
            <span className="lbl" id="apporteur-montant">
              {T.MONTANT_PAR_LITRE}
            </span>
            <div className="seg" role="group" aria-labelledby="apporteur-montant">
              {montants.map((m) => (
                <button key={m.valeur} type="button" aria-pressed={valeur.montant === m.valeur} onClick={() => changer('montant')(m.valeur)}>
                  {m.libelle}
                </button>
              ))}
            </div>
            {valeur.montant === 'autre' && (
              <ChampTexte
                id="apporteur-autre"
                libelle={T.MONTANT_EN_GNF}
                inputMode="decimal"
                placeholder="0"
                valeur={valeur.autre}
                surSaisie={changer('autre')}
              />
            )}
            <div className={erreurs.montant ? 'help er' : 'help'} role={erreurs.montant ? 'alert' : undefined}>
              {erreurs.montant ?? T.POUR_LES_STATIONS_COCHEES}
            </div>
          </div>
        )}
      </Carte>
      {!apporteur && (
        <Carte titre={T.LES_STATIONS_AMENEES} phrase={T.COCHEZ_SES_STATIONS}>
          <div className="stations-a-cocher">
            {stations.map((s) => (
              <label key={s.id} className={s.deja ? 'cible nul' : 'cible'}>
                <input
                  type="checkbox"
                  checked={valeur.stations.includes(s.id)}
                  aria-disabled={s.deja ? true : undefined}
                  onChange={(e) => !s.deja && cocher(s.id, e.target.checked)}
                />
                {s.libelle}
                {s.deja}
              </label>
            ))}
          </div>
        </Carte>
      )}
      <BarreDuFormulaire
        erreur={erreur}
        annuler={() => naviguer(sortie)}
        enregistrer={apporteur ? T.ENREGISTRER_LES_CHANGEMENTS : T.ENREGISTRER_LA_PERSONNE}
        enCours={enCours}
      />
    </form>
  );
}
