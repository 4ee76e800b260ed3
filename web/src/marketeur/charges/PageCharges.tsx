// "Charges": the current and previous months' charges, the monthly charges to confirm, every charge
// counted in the result (typed, the notes' commissions, the received invoices) with its kind filter,
// search and period in the address and its grouping by month, their cancellation with a reason, and the
// form "Nouvelle charge" where entry is open. Everything shown is computed in the worker.
import { useMemo, useRef, useState } from 'react';
import { Lien } from '../../design/Lien';
import {
  type ChargeAConfirmer,
  type EcranDesCharges,
  type FiltreDeCharge,
  type LigneDesCharges,
  type ListeDesCharges,
  periodeDesTroisDerniersMois,
  TOUTE_LA_PERIODE,
} from '../../domaine';
import { useLecture, useLectureSuivie } from '../../donnees/lectures';
import { cloreLaCorrection, type CorrectionDemandee, useSaisieRefusee } from '../../socle/envois';
import { messageDeLEchec, QuestionAvecMotif } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import {
  ChoixPeriode,
  EcranVide,
  Groupement,
  Pages,
  RechercheDeListe,
  useChoixDansLAdresse,
  usePageDemandee,
  usePeriodeDansLAdresse,
  useRechercheDansLAdresse,
} from '../../socle/listes';
import { SiSaisie } from '../../socle/session/portes';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { ChiffresDeListe } from '../../socle/listes';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import './charges.css';
import { FormulaireCharge } from './FormulaireCharge';
import { useActionsCharges } from './gestes';
import { lectureDeLaListeDesCharges, lectureDesCharges } from './lectures';
import { TableDesCharges } from './TableDesCharges';
import * as T from './textes';
import { erreursDuRefus, useSaisieCharge, valeursDeDepart, valeursDeLOffre, valeursDuRefus } from './useSaisieCharge';

const FILTRES: readonly FiltreDeCharge[] = ['toutes', 'commission', 'facture', 'salaire', 'frais'];

export function PageCharges() {
  const jour = aujourdhui();
  const troisMois = useMemo(() => periodeDesTroisDerniersMois(jour), [jour]);
  const [periode, poserPeriode] = usePeriodeDansLAdresse(troisMois);
  const [recherche] = useRechercheDansLAdresse();
  const [filtre, poserFiltre] = useChoixDansLAdresse('filtre', FILTRES, 'toutes');
  const choix = useMemo(() => ({ filtre, recherche, periode }), [filtre, recherche, periode]);
  const { demandee, poser: poserPage } = usePageDemandee();
  const abonne = useAbonne();
  const { valeur: ecran } = useLecture(lectureDesCharges(abonne, jour));
  // The page of lines comes from the worker; the previous one stays shown while the next is computed.
  const { valeur: lignes, pret } = useLectureSuivie(lectureDeLaListeDesCharges(abonne, choix, demandee));
  const correction = useSaisieRefusee();
  const enTete = (
    <EnTeteArgent
      fil={T.CHARGES}
      titre={T.CHARGES}
      phrase={T.PHRASE_DES_CHARGES}
      actions={
        <Lien vers={M.resultat} className="btn">
          {T.VOIR_LE_RESULTAT}
        </Lien>
      }
    />
  );
  if (!ecran || !lignes || !correction.pret) {
    return (
      <div className="liste-marketeur ecran-des-charges">
        {enTete}
        <section className="card" aria-busy="true" aria-label={T.LES_CHARGES} />
      </div>
    );
  }
  const liste = { lignes, filtre, poserFiltre, periode, poserPeriode, poserPage, pret };
  return (
    <div className="liste-marketeur ecran-des-charges">
      {enTete}
      <Charges key={correction.cle ?? ''} ecran={ecran} correction={correction} liste={liste} />
    </div>
  );
}

interface ListeDansLAdresse {
  lignes: ListeDesCharges;
  poserPage: (page: number) => void;
  filtre: FiltreDeCharge;
  poserFiltre: (filtre: FiltreDeCharge) => void;
  periode: ReturnType<typeof periodeDesTroisDerniersMois>;
  poserPeriode: (periode: ReturnType<typeof periodeDesTroisDerniersMois>) => void;
  pret: boolean;
}

function Charges({ ecran, correction, liste }: { ecran: EcranDesCharges; correction: CorrectionDemandee; liste: ListeDansLAdresse }) {
  const actions = useActionsCharges();
  const [recherche, poserRecherche] = useRechercheDansLAdresse();
  const [groupe, poserGroupe] = useState<'mois' | null>(null);
  const [nouvelle, poserNouvelle] = useState<string | null>(null);
  const [aAnnuler, poserAAnnuler] = useState<LigneDesCharges | null>(null);
  const formulaire = useRef<HTMLElement | null>(null);
  const refusee = correction.saisie?.lignes('charges')[0];
  const saisie = useSaisieCharge(
    refusee ? valeursDuRefus(refusee, ecran.moisCourant) : valeursDeDepart(ecran.moisCourant),
    erreursDuRefus(correction.saisie),
    ecran.sommiersDuFormulaire[0]?.valeur ?? null,
  );

  const confirmer = async (offre: ChargeAConfirmer) => {
    const jour = aujourdhui();
    try {
      const id = await actions.enregistrerCharge({
        genre: offre.genre,
        libelle: offre.libelle,
        montant: offre.montant,
        rattachement: 'mois',
        bon_livraison_id: null,
        mois: ecran.moisCourant,
        sommier_id: null,
        date_charge: jour,
        chaque_mois: true,
      });
      poserNouvelle(id);
    } catch (echec) {
      saisie.poserAnnonce({ ton: 'er', texte: messageDeLEchec(echec, T.CHARGE_PAS_ENREGISTREE) });
    }
  };
  const corriger = (offre: ChargeAConfirmer) => {
    saisie.remplir(valeursDeLOffre(offre, ecran.moisCourant));
    formulaire.current?.scrollIntoView({ block: 'start' });
    formulaire.current?.focus();
  };

  return (
    <>
      <ChiffresDeListe chiffres={ecran.chiffres} />
      {ecran.aConfirmer.length > 0 && (
        <section className="card a-confirmer" aria-label={ecran.titreAConfirmer}>
          <h2>{ecran.titreAConfirmer}</h2>
          <p className="sous">{T.LES_CHARGES_DE_CHAQUE_MOIS}</p>
          <ul>
            {ecran.aConfirmer.map((offre) => (
              <li key={offre.id}>
                <span>{offre.texte}</span>
                <SiSaisie>
                  <span className="gestes-de-l-offre">
                    <button type="button" className="btn p" onClick={() => void confirmer(offre)}>
                      {T.CONFIRMER}
                    </button>
                    <button type="button" className="btn" onClick={() => corriger(offre)}>
                      {T.CORRIGER}
                    </button>
                    <button type="button" className="btn" onClick={() => void actions.neplusProposer(offre.id)}>
                      {T.NE_PLUS_PROPOSER}
                    </button>
                  </span>
                </SiSaisie>
              </li>
            ))}
          </ul>
        </section>
      )}
      <div className="charges-et-saisie">
        <section className="card" aria-busy={!liste.pret} aria-label={T.LES_CHARGES}>
          <h2>
            {T.LES_CHARGES} <span className="tc">{liste.lignes.nombre}</span>
          </h2>
          <div className="seg" role="group" aria-label="Type de charge">
            {FILTRES.map((f) => (
              <button key={f} type="button" aria-pressed={liste.filtre === f} onClick={() => liste.poserFiltre(f)}>
                {T.LIBELLES_DES_FILTRES[f]}
              </button>
            ))}
          </div>
          <div className="barre-de-liste">
            <RechercheDeListe nom={T.CHERCHER_UNE_CHARGE} indice={T.LIBELLE_LIVRAISON_CLIENT} />
            <ChoixPeriode valeur={liste.periode} onChange={liste.poserPeriode} />
            <Groupement choix={[{ valeur: 'mois', libelle: T.PAR_MOIS }]} valeur={groupe} onChange={poserGroupe} droite />
          </div>
          {liste.lignes.vide ? (
            <EcranVide phrase={liste.lignes.vide.phrase}>
              {liste.lignes.vide.toutePeriode && (
                <button type="button" className="btn" onClick={() => liste.poserPeriode(TOUTE_LA_PERIODE)}>
                  {T.CHERCHER_SUR_TOUTE_LA_PERIODE}
                </button>
              )}
              {recherche !== '' && (
                <button type="button" className="btn" onClick={() => poserRecherche('')}>
                  {T.EFFACER_LA_RECHERCHE}
                </button>
              )}
            </EcranVide>
          ) : (
            <div className="table-de-liste" tabIndex={0} role="group" aria-label={T.LES_CHARGES}>
              <TableDesCharges mois={liste.lignes.mois} groupe={groupe === 'mois'} nouvelle={nouvelle} annuler={poserAAnnuler} />
            </div>
          )}
          <Pages page={liste.lignes.page} pages={liste.lignes.pages} poser={liste.poserPage} total={liste.lignes.nombre} nature="charges" />
          <p className="pied-de-liste">
            <span>
              {T.LES_COMMISSIONS_VIENNENT} <Lien vers={M.apporteurs}>{T.CEUX_QUI_RAPPORTENT}</Lien>
              {T.LES_FACTURES_RECUES_DE} <Lien vers={M.factures}>{T.FACTURES_RECUES}</Lien>
            </span>
            <span>{ecran.pied}</span>
          </p>
        </section>
        <SiSaisie>
          <FormulaireCharge
            saisie={saisie}
            ecran={ecran}
            ancre={(element) => {
              formulaire.current = element;
            }}
            surEnregistree={async (id) => {
              poserNouvelle(id);
              await cloreLaCorrection(correction.saisie);
            }}
          />
        </SiSaisie>
      </div>
      {aAnnuler && (
        <QuestionAvecMotif
          id="annuler-la-charge"
          titre={T.ANNULER_LA_CHARGE_DE.replace('{n}', aAnnuler.montant)}
          explication={T.ELLE_SORT_DU_RESULTAT}
          libelleGarder={T.GARDER_LA_CHARGE}
          libelleConfirmer={T.ANNULER_LA_CHARGE}
          motifManquant={T.DITES_POURQUOI}
          exemple={T.EXEMPLE_DU_MOTIF}
          messageDEchec={T.CHARGE_PAS_ANNULEE}
          confirmer={(motif) => actions.annulerCharge(aAnnuler.id, motif)}
          surFermeture={() => poserAAnnuler(null)}
        />
      )}
    </>
  );
}
