// "Factures reçues": three tiles over the whole register, its invoices by tab with the search, the issuer, the
// period, the grouping by issuer and a supply file kept in the address, each to pay or with its last payment to
// cancel, and where entry is open the form "Nouvelle facture" beside them. Everything shown is computed in
// the worker.
import { useEffect, useMemo, useState } from 'react';
import { Icone, Note } from '../../design';
import { MenuFiltre } from '../../design/choix/MenuFiltre';
import {
  type ChiffresDesFacturesRecues,
  type ChoixDesFacturesRecues,
  type LigneDesFacturesRecues,
  type OngletDesFactures,
  type PageDesFacturesRecues,
  periodeDesTroisDerniersMois,
  TOUTE_LA_PERIODE,
} from '../../domaine';
import { useLecture, useLectureSuivie } from '../../donnees/lectures';
import { useBandeauSansReseau, useCetAppareil } from '../../socle/coques';
import { cloreLaCorrection, type CorrectionDemandee, useEnvoiDesLignes, useSaisieRefusee } from '../../socle/envois';
import { QuestionAvecMotif } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import {
  ChiffresDeListe,
  ChoixPeriode,
  EcranVide,
  Groupement,
  OngletsDeListe,
  Pages,
  RechercheDeListe,
  useChoixDansLAdresse,
  useChoixFacultatifDansLAdresse,
  usePageDemandee,
  useParametre,
  usePeriodeDansLAdresse,
  useRechercheDansLAdresse,
} from '../../socle/listes';
import { SiSaisie } from '../../socle/session';
import { useActionsPaiementsFactures } from '../gestes/paiementsFactures';
import { useAbonne } from '../lectures/reglages';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { FenetrePayer } from '../pieces/FenetrePayer';
import './facturesRecues.css';
import { FormulaireFactureRecue } from './FormulaireFactureRecue';
import { lectureDeLaPageDesFacturesRecues, lectureDesChiffresDesFacturesRecues } from './lectures';
import { type GestesDesFactures, TableDesFacturesRecues } from './TableDesFacturesRecues';
import * as T from './textes';
import { erreursDuRefus, useSaisieFacture, valeursDeDepart, valeursDuRefus } from './useSaisieFacture';

const ONGLETS: readonly OngletDesFactures[] = ['a_payer', 'payees', 'toutes'];
const GROUPES = ['emetteur'] as const;
const CHOIX_DES_GROUPES = [{ valeur: 'emetteur' as const, libelle: T.PAR_EMETTEUR }];
const MODES = ['cheque', 'virement'] as const;

export function PageFactures() {
  const jour = aujourdhui();
  const troisMois = useMemo(() => periodeDesTroisDerniersMois(jour), [jour]);
  const [periode, poserPeriode] = usePeriodeDansLAdresse(troisMois);
  const [recherche, poserRecherche] = useRechercheDansLAdresse();
  const [onglet, poserOnglet] = useChoixDansLAdresse('onglet', ONGLETS, 'toutes');
  const [groupement, poserGroupement] = useChoixFacultatifDansLAdresse('groupe', GROUPES);
  const [emetteur, poserEmetteur] = useParametre('emetteur');
  const [dossier, poserDossier] = useParametre('dossier');
  const [facture, poserFacture] = useParametre('facture');
  const choix: ChoixDesFacturesRecues = useMemo(
    () => ({ jour, onglet, emetteur, periode, groupement, recherche, dossier, facture }),
    [jour, onglet, emetteur, periode, groupement, recherche, dossier, facture],
  );
  const { demandee, poser: poserPage } = usePageDemandee();
  const abonne = useAbonne();
  const { valeur: chiffres } = useLecture(lectureDesChiffresDesFacturesRecues(abonne, jour));
  const { valeur: ecran, pret } = useLectureSuivie(lectureDeLaPageDesFacturesRecues(abonne, choix, demandee));
  const correction = useSaisieRefusee();
  useBandeauSansReseau(T.SANS_RESEAU.replace('{appareil}', useCetAppareil()));
  // An invoice named in the address gives its number to the search, once.
  const numeroDemande = ecran?.numeroDemande ?? null;
  useEffect(() => {
    if (facture === null || numeroDemande === null) return;
    poserRecherche(numeroDemande);
    poserFacture(null);
  }, [facture, numeroDemande, poserRecherche, poserFacture]);

  const enTete = (
    <EnTeteArgent fil={T.FACTURES_RECUES} titre={T.FACTURES_RECUES} phrase={T.PHRASE} choixPeriode={<ChoixPeriode valeur={periode} onChange={poserPeriode} droite />} />
  );
  if (!chiffres || !ecran || !correction.pret) {
    return (
      <div className="liste-marketeur ecran-des-factures-recues">
        {enTete}
        <section className="card" aria-busy="true" aria-label={T.LES_FACTURES} />
      </div>
    );
  }
  const liste: ListeDansLAdresse = {
    pret,
    choix: { onglet, recherche, dossier },
    poserOnglet,
    poserRecherche,
    poserPeriode: () => poserPeriode(TOUTE_LA_PERIODE),
    poserEmetteur,
    poserDossier,
    poserGroupement,
    poserPage,
    emetteur,
    groupement,
  };
  return (
    <div className="liste-marketeur ecran-des-factures-recues">
      {enTete}
      <Factures key={correction.cle ?? ''} chiffres={chiffres} ecran={ecran} correction={correction} liste={liste} />
    </div>
  );
}

interface ListeDansLAdresse {
  pret: boolean;
  choix: { onglet: OngletDesFactures; recherche: string; dossier: string | null };
  poserOnglet: (onglet: OngletDesFactures) => void;
  poserRecherche: (texte: string) => void;
  /** Over the whole period. */
  poserPeriode: () => void;
  poserEmetteur: (emetteur: string | null) => void;
  poserDossier: (dossier: string | null) => void;
  poserGroupement: (groupement: 'emetteur' | null) => void;
  poserPage: (page: number) => void;
  emetteur: string | null;
  groupement: 'emetteur' | null;
}

interface ProprietesFactures {
  chiffres: ChiffresDesFacturesRecues;
  ecran: PageDesFacturesRecues;
  correction: CorrectionDemandee;
  liste: ListeDansLAdresse;
}

function Factures({ chiffres, ecran, correction, liste }: ProprietesFactures) {
  const paiements = useActionsPaiementsFactures();
  const envoi = useEnvoiDesLignes();
  const [nouvelle, poserNouvelle] = useState<string | null>(null);
  const [aPayer, poserAPayer] = useState<LigneDesFacturesRecues | null>(null);
  const [aAnnuler, poserAAnnuler] = useState<LigneDesFacturesRecues | null>(null);
  const refusee = correction.saisie?.lignes('factures_recues')[0];
  const [depart] = useState(() => (refusee ? valeursDuRefus(refusee) : valeursDeDepart()));
  const saisie = useSaisieFacture(depart, erreursDuRefus(correction.saisie));
  const gestes: GestesDesFactures = { payer: poserAPayer, annuler: poserAAnnuler };
  const payer = aPayer?.payer;
  const annuler = aAnnuler?.annuler;

  return (
    <>
      {saisie.generale && !saisie.enCours && (
        <Note ton="er" icone="alerte">
          {saisie.generale}
        </Note>
      )}
      <ChiffresDeListe chiffres={chiffres.tuiles} />
      <div className="factures-et-saisie">
        <section className="card" aria-busy={!liste.pret} aria-label={T.LES_FACTURES}>
          <OngletsDeListe liste={liste} onglets={ONGLETS} libelles={T.LIBELLES_DES_ONGLETS} compteurs={ecran.compteurs} nom={T.ETAT_DES_FACTURES} />
          <div className="barre-de-liste">
            <RechercheDeListe nom={T.CHERCHER_UNE_FACTURE} indice={T.NUMERO_EMETTEUR_OBJET} />
            {liste.choix.dossier && (
              <button type="button" className="chip on" onClick={() => liste.poserDossier(null)}>
                {T.FACTURES_D_UN_DOSSIER}
                <Icone nom="croix" />
              </button>
            )}
            <MenuFiltre
              libelle={T.EMETTEUR}
              choix={chiffres.emetteurs}
              valeur={liste.emetteur}
              onChoisir={liste.poserEmetteur}
              tous={T.TOUS_LES_EMETTEURS}
              recherche={false}
            />
            <Groupement choix={CHOIX_DES_GROUPES} valeur={liste.groupement} onChange={liste.poserGroupement} droite />
          </div>
          {ecran.vide ? (
            <EcranVide phrase={ecran.vide.phrase}>
              {ecran.vide.toutePeriode && (
                <button type="button" className="btn" onClick={liste.poserPeriode}>
                  {T.CHERCHER_SUR_TOUTE_LA_PERIODE}
                </button>
              )}
              {ecran.vide.effacer && (
                <button type="button" className="btn" onClick={() => liste.poserRecherche('')}>
                  {T.EFFACER_LA_RECHERCHE}
                </button>
              )}
              {ecran.vide.payees && (
                <button type="button" className="btn" onClick={() => liste.poserOnglet('payees')}>
                  {T.VOIR_LES_FACTURES_PAYEES}
                </button>
              )}
            </EcranVide>
          ) : (
            <div className="table-de-liste" tabIndex={0} role="group" aria-label={T.LES_FACTURES}>
              <TableDesFacturesRecues groupes={ecran.groupes} pied={chiffres.pied} nouvelle={nouvelle} gestes={gestes} envoi={envoi} />
            </div>
          )}
          <Pages page={ecran.page} pages={ecran.pages} poser={liste.poserPage} total={ecran.nombre} nature={T.FACTURES} />
        </section>
        <SiSaisie zone="factures_recues">
          <FormulaireFactureRecue
            saisie={saisie}
            rappelJours={chiffres.rappelJours}
            surEnregistree={async (id) => {
              poserNouvelle(id);
              await cloreLaCorrection(correction.saisie);
            }}
          />
        </SiSaisie>
      </div>
      {aPayer && payer && (
        <FenetrePayer
          id="payer-la-facture"
          titre={payer.titre}
          beneficiaire={payer.beneficiaire}
          explication={payer.explication}
          modes={MODES}
          montantPropose={payer.montant}
          noteAuDela={null}
          bonsDuCarburant={[]}
          prixDuLitre={null}
          payer={(paiement) => paiements.payer({ recue: aPayer.id }, paiement)}
          surFermeture={() => poserAPayer(null)}
        />
      )}
      {aAnnuler && annuler && (
        <QuestionAvecMotif
          id="annuler-le-paiement"
          titre={annuler.titre}
          explication={T.LE_PAIEMENT_RESTE}
          libelleGarder={T.GARDER_LE_PAIEMENT}
          libelleConfirmer={T.ANNULER_LE_PAIEMENT}
          motifManquant={T.DITES_POURQUOI}
          exemple={T.EXEMPLE_DU_MOTIF}
          messageDEchec={T.PAIEMENT_PAS_ANNULE}
          confirmer={(motif) => paiements.annulerPaiement(annuler.id, motif)}
          surFermeture={() => poserAAnnuler(null)}
        />
      )}
    </>
  );
}
