// The new invoice: the marketer, the expected number (the server gives the real one), the day, and its notes
// delivered and signed, all ticked; beside them the amount as the domain computes it over the ticked notes.
// Opened from "Corriger", it starts once from the refused invoice and closes the refusal once saved. Created,
// the invoice's card replaces the form in the history and is asked to print.
import { type FormEvent, useState } from 'react';
import { useNavigate } from 'react-router';
import { Icone, Note } from '../../design';
import { Lien } from '../../design/Lien';
import {
  calculDeLaNouvelleFacture,
  DATE_ILLISIBLE,
  formaterDate,
  type LigneFacturesTransport,
  type LigneLignesFactureTransport,
  type NouvelleFacture,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useLectureSuivie } from '../../donnees/lectures';
import { RaisonDuRefus, type SaisieRefusee, useSaisieRefusee } from '../../socle/envois';
import {
  avecConfirmation,
  Champ,
  dateDepuisTexte,
  ligneDuChamp,
  Question,
  Touches,
  useEnregistrement,
  useFormulaireAuClavier,
} from '../../socle/formulaires';
import { EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { aujourdhui } from '../../socle/horloge';
import { adresseDeLaListe } from '../../socle/listes';
import { useSession } from '../../socle/session';
import { T } from '../adresses';
import { LignesDuCalcul } from './LignesDuCalcul';
import { lectureDeLaNouvelleFacture } from './lectures';
import * as M from './textes';
import { useActionsFactures } from './useActionsFactures';
import './factures.css';

export function FormulaireFacture() {
  const correction = useSaisieRefusee();
  if (!correction.pret) return null;
  return <Saisie key={correction.cle ?? ''} correction={correction.saisie} />;
}

interface Depart {
  marketeur: string | null;
  datee: string;
  /** The notes of the refused invoice, ticked at the start; null: every billable note. */
  coches: Set<string> | null;
}

function depuisLeRefus(correction: SaisieRefusee | null): Depart {
  const facture = (correction?.lignes('factures_transport')[0] ?? null) as Partial<LigneFacturesTransport> | null;
  const lignes = (correction?.lignes('lignes_facture_transport') ?? []) as Partial<LigneLignesFactureTransport>[];
  return {
    marketeur: facture?.marketeur_client_id ?? null,
    datee: formaterDate(facture?.datee_du ?? aujourdhui()),
    coches: facture ? new Set(lignes.map((l) => l.voyage_id ?? '')) : null,
  };
}

function Saisie({ correction }: { correction: SaisieRefusee | null }) {
  const [depart] = useState(() => depuisLeRefus(correction));
  const [choisi, poserChoisi] = useState(depart.marketeur);
  const [coches, poserCoches] = useState(depart.coches);
  const [changes, poserChanges] = useState<Record<string, boolean>>({});
  const [datee, poserDatee] = useState(depart.datee);
  const abonne = useSession().session?.abonne.id ?? null;
  const { valeur: vue } = useLectureSuivie(lectureDeLaNouvelleFacture(abonne, aujourdhui(), choisi));
  if (!vue) return null;
  const coche = (id: string) => changes[id] ?? (coches ? coches.has(id) : true);
  const choisir = (id: string) => {
    poserChoisi(id);
    poserCoches(null);
    poserChanges({});
  };
  return (
    <Formulaire
      vue={vue}
      correction={correction}
      coche={coche}
      cocher={(id, oui) => poserChanges((c) => ({ ...c, [id]: oui }))}
      choisir={choisir}
      datee={datee}
      poserDatee={poserDatee}
    />
  );
}

interface ProprietesFormulaire {
  vue: NouvelleFacture;
  correction: SaisieRefusee | null;
  coche(id: string): boolean;
  cocher(id: string, oui: boolean): void;
  choisir(id: string): void;
  datee: string;
  poserDatee(texte: string): void;
}

type Erreurs = Partial<Record<'datee_du' | 'marketeur_client_id' | 'voyages', string>>;

function Formulaire({ vue, correction, coche, cocher, choisir, datee, poserDatee }: ProprietesFormulaire) {
  const naviguer = useNavigate();
  const { creerFacture } = useActionsFactures();
  const { enCours, enregistrer } = useEnregistrement();
  const retour = adresseDeLaListe(T.factures);
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(retour) });
  const [erreurs, poserErreurs] = useState<Erreurs>({});
  const [generale, poserGenerale] = useState<string | null>(null);
  const [question, poserQuestion] = useState(false);
  const { marketeur } = vue;
  const cochees = vue.aFacturer.filter((b) => coche(b.id));
  // Over the few ticked notes of one marketer, at each render.
  const calcul = calculDeLaNouvelleFacture(
    cochees,
    vue.aFacturer.length - cochees.length,
    { cleTva: vue.cleTva, prixContrePlein: marketeur?.prixContrePlein ?? 0, marketeur: marketeur?.nom ?? '' },
    vue.numero,
  );

  const creer = async () => {
    const jour = dateDepuisTexte(datee);
    if (!marketeur || !jour) return;
    let id: string;
    try {
      id = await creerFacture({ marketeur_client_id: marketeur.id, datee_du: jour, voyageIds: cochees.map((b) => b.id) });
    } catch (echec) {
      if (!(echec instanceof EcritureRefusee)) throw echec;
      const champ = echec.refus.champ;
      if (champ === 'datee_du' || champ === 'marketeur_client_id') poserErreurs({ [champ]: echec.raison });
      else poserGenerale(echec.raison);
      return;
    }
    try {
      await correction?.clore();
    } catch {
      // The refusal stays listed on "À envoyer et refusés", where "Rien à corriger" closes it.
    }
    naviguer(`${T.facture(id)}?${M.PARAMETRE_IMPRIMER}=1`, {
      replace: true,
      state: avecConfirmation({ phrase: calcul.confirmation }),
    });
  };

  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    poserGenerale(null);
    const fautes: Erreurs = {};
    if (!dateDepuisTexte(datee)) fautes.datee_du = DATE_ILLISIBLE;
    if (!marketeur) fautes.marketeur_client_id = M.CHOISISSEZ_LE_MARKETEUR;
    else if (cochees.length === 0) fautes.voyages = M.COCHEZ_AU_MOINS_UN;
    poserErreurs(fautes);
    if (Object.keys(fautes).length === 0) poserQuestion(true);
  };

  const bouton = M.CREER_ET_IMPRIMER_LA_FACTURE.replace('{numero}', vue.numero);
  const cocherUnBon = (id: string, oui: boolean) => {
    poserErreurs(({ voyages: _, ...autres }) => autres);
    cocher(id, oui);
  };
  return (
    <>
      <form ref={formulaire} className="nouvelle-facture" onSubmit={soumettre} noValidate>
        <EnTeteDuFormulaire
          fil={[{ libelle: M.FACTURES, vers: retour }, { libelle: M.NOUVELLE_FACTURE }]}
          titre={M.NOUVELLE_FACTURE}
          introduction={calcul.chapeau}
        />
        {correction && <RaisonDuRefus saisie={correction} />}
        <div className="nouvelle-facture-en-deux">
          <div className="nouvelle-facture-champs">
            <section className="card nouvelle-facture-tete">
              <ChampMarketeur vue={vue} choisir={choisir} erreur={erreurs.marketeur_client_id} />
              <Champ id="facture-numero" libelle={M.NUMERO} aide={vue.sousNumero}>
                <input id="facture-numero" className="fi mono" value={vue.numero} readOnly aria-describedby={ligneDuChamp('facture-numero')} />
              </Champ>
              <Champ id="facture-datee" libelle={M.DATEE_DU} erreur={erreurs.datee_du}>
                <input
                  id="facture-datee"
                  className={erreurs.datee_du ? 'fi err' : 'fi'}
                  placeholder="jj/mm/aaaa"
                  data-date=""
                  value={datee}
                  onChange={(e) => poserDatee(e.target.value)}
                  aria-invalid={erreurs.datee_du ? true : undefined}
                  aria-describedby={erreurs.datee_du ? ligneDuChamp('facture-datee') : undefined}
                />
              </Champ>
            </section>
            <BonsAFacturer vue={vue} coche={coche} cocher={cocherUnBon} erreur={erreurs.voyages} reste={calcul.reste} />
            <AutresBons vue={vue} />
          </div>
          <aside className="card nouvelle-facture-calcul" aria-labelledby="facture-calcul-titre">
            <h2 id="facture-calcul-titre">{M.LE_MONTANT}</h2>
            {calcul.lignes ? <LignesDuCalcul lignes={calcul.lignes} /> : <p className="help">{M.COCHEZ_POUR_VOIR}</p>}
            {calcul.retour && (
              <Note ton="al" icone="attention">
                {calcul.retour}
              </Note>
            )}
          </aside>
        </div>
        {generale && (
          <Note ton="er" icone="attention" alerte>
            {generale}
          </Note>
        )}
        <div className="barre-saisie">
          <Lien vers={retour} className="btn">
            {M.RETOUR_FACTURES}
          </Lien>
          <Touches mot={M.CREER_ET_IMPRIMER_MOT} />
          <button type="submit" className="btn p" disabled={enCours}>
            <Icone nom="imprimante" />
            {bouton}
          </button>
        </div>
      </form>
      {question && (
        <Question
          id="facture-creer"
          titre={calcul.question.titre}
          explication={calcul.question.texte}
          libelleGarder={M.REVENIR_A_LA_FACTURE}
          libelleConfirmer={M.CREER_ET_IMPRIMER}
          danger={false}
          confirmer={async () => {
            poserQuestion(false);
            await enregistrer(creer);
          }}
          surFermeture={() => poserQuestion(false)}
        />
      )}
    </>
  );
}

function ChampMarketeur({ vue, choisir, erreur }: { vue: NouvelleFacture; choisir(id: string): void; erreur?: string }) {
  const { marketeur } = vue;
  const aide = marketeur?.sous;
  if (vue.marketeurs.length > 1) {
    return (
      <Champ id="facture-marketeur" libelle={M.MARKETEUR} aide={aide} erreur={erreur}>
        <select
          id="facture-marketeur"
          className={erreur ? 'fi err' : 'fi'}
          value={marketeur?.id ?? ''}
          onChange={(e) => choisir(e.target.value)}
          aria-describedby={ligneDuChamp('facture-marketeur')}
        >
          {vue.marketeurs.map((m) => (
            <option key={m.id} value={m.id}>
              {m.libelle}
            </option>
          ))}
        </select>
      </Champ>
    );
  }
  return (
    <Champ id="facture-marketeur" libelle={M.MARKETEUR} aide={aide} erreur={erreur}>
      <output id="facture-marketeur" className="fi nouvelle-facture-lu" aria-describedby={ligneDuChamp('facture-marketeur')}>
        {vue.marketeurs[0]?.libelle}
      </output>
    </Champ>
  );
}

interface ProprietesBons {
  vue: NouvelleFacture;
  coche(id: string): boolean;
  cocher(id: string, oui: boolean): void;
  erreur?: string;
  reste: string | null;
}

function BonsAFacturer({ vue, coche, cocher, erreur, reste }: ProprietesBons) {
  return (
    <section className="card nouvelle-facture-bons" aria-labelledby="facture-bons-titre">
      <h2 id="facture-bons-titre">{M.LES_BONS_A_FACTURER}</h2>
      {vue.aFacturer.length === 0 ? (
        <p className="help">{M.AUCUN_A_FACTURER}</p>
      ) : (
        <div className="nouvelle-facture-liste">
          {vue.aFacturer.map((b) => (
            <label key={b.id} className="cible nouvelle-facture-bon">
              <input type="checkbox" checked={coche(b.id)} onChange={(e) => cocher(b.id, e.target.checked)} />
              <span>
                <span className="nouvelle-facture-texte">{b.texte}</span>
                <span className="help">{b.sous}</span>
              </span>
            </label>
          ))}
        </div>
      )}
      {erreur ? (
        <div className="help er" role="alert">
          {erreur}
        </div>
      ) : (
        reste && <p className="help">{reste}</p>
      )}
    </section>
  );
}

function AutresBons({ vue }: { vue: NouvelleFacture }) {
  if (!vue.marketeur) return null;
  return (
    <section className="card nouvelle-facture-bons" aria-labelledby="facture-autres-titre">
      <h2 id="facture-autres-titre">{M.LES_AUTRES_BONS_DE.replace('{nom}', vue.marketeur.nom)}</h2>
      {vue.autres.length === 0 ? (
        <p className="help">{M.AUCUN_AUTRE}</p>
      ) : (
        <ul className="nouvelle-facture-liste nul">
          {vue.autres.map((b) => (
            <li key={b.id}>
              <span className="nouvelle-facture-texte">{b.texte}</span>
              <span className="help">{b.raison}</span>
            </li>
          ))}
        </ul>
      )}
      <p className="help">{M.SEUL_UN_BON_SIGNE}</p>
    </section>
  );
}
