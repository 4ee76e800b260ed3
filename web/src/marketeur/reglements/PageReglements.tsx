// "Règlements des clients": three tiles over the invoices of the period and client, the invoices with
// what paid them (state filter, client filter, period and grouping kept in the address), where a cheque
// is noted cashed or put back to cash and a settlement cancelled, and the entry panel where entry is open.
// Everything shown is computed in the worker.
import { useEffect, useMemo, useRef, useState } from 'react';
import { useLocation } from 'react-router';
import { Icone, Note } from '../../design';
import { MenuFiltre } from '../../design/choix/MenuFiltre';
import { Lien } from '../../design/Lien';
import {
  type ChoixDesReglements,
  type EcranDesReglements,
  type FiltreDesFactures,
  formaterDate,
  type LigneDeReglement,
  periodeDesTroisDerniersMois,
  TOUTE_LA_PERIODE,
} from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { cloreLaCorrection, type CorrectionDemandee, useEnvoiDesLignes, useSaisieRefusee } from '../../socle/envois';
import { dateDepuisTexte, messageDeLEchec, QuestionAvecMotif } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import {
  ChiffresDeListe,
  ChoixPeriode,
  EcranVide,
  Groupement,
  Pages,
  useChoixDansLAdresse,
  useChoixFacultatifDansLAdresse,
  usePageDemandee,
  useParametre,
  usePeriodeDansLAdresse,
} from '../../socle/listes';
import { SiSaisie, useGeste } from '../../socle/session';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { useActionsReglements } from './gestes';
import { lectureDeLEcranDesReglements } from './lectures';
import './reglements.css';
import { SaisieDuReglement } from './SaisieDuReglement';
import { type GestesDesLignes, TableDesReglements } from './TableDesReglements';
import * as T from './textes';
import { erreursDuRefus, useSaisieReglement, valeursDeDepart, valeursDuRefus } from './useSaisieReglement';

const FILTRES: readonly FiltreDesFactures[] = ['toutes', 'a_payer', 'a_encaisser', 'payees'];
const GROUPES = ['client'] as const;
const CHOIX_DES_GROUPES = [{ valeur: 'client' as const, libelle: T.PAR_CLIENT }];

export function PageReglements() {
  const jour = aujourdhui();
  const troisMois = useMemo(() => periodeDesTroisDerniersMois(jour), [jour]);
  const [periode, poserPeriode] = usePeriodeDansLAdresse(troisMois);
  const [filtre, poserFiltre] = useChoixDansLAdresse('filtre', FILTRES, 'toutes');
  const [client, poserClient] = useParametre('client');
  const [groupe, poserGroupe] = useChoixFacultatifDansLAdresse('groupe', GROUPES);
  const choix: ChoixDesReglements = useMemo(() => ({ periode, filtre, client, groupe }), [periode, filtre, client, groupe]);
  const { demandee, poser: poserPage } = usePageDemandee();
  const { valeur: ecran, pret } = useLectureSuivie(lectureDeLEcranDesReglements(useAbonne(), jour, choix, demandee));
  const correction = useSaisieRefusee();
  const enTete = (
    <EnTeteArgent
      fil={T.REGLEMENTS_DES_CLIENTS}
      titre={T.REGLEMENTS_DES_CLIENTS}
      phrase={T.PHRASE}
      actions={
        <SiSaisie zone="reglements">
          <Lien vers={M.factureClientNouvelle} className="btn p">
            <Icone nom="plus" />
            {T.NOUVELLE_FACTURE}
          </Lien>
        </SiSaisie>
      }
      choixPeriode={<ChoixPeriode valeur={periode} onChange={poserPeriode} droite />}
    />
  );
  if (!ecran || !correction.pret) {
    return (
      <div className="liste-marketeur ecran-des-reglements">
        {enTete}
        <section className="card" aria-busy="true" aria-label={T.LES_FACTURES} />
      </div>
    );
  }
  const liste = { filtre, poserFiltre, client, poserClient, groupe, poserGroupe, periode, poserPeriode, poserPage, pret };
  return (
    <div className="liste-marketeur ecran-des-reglements">
      {enTete}
      <Reglements key={correction.cle ?? ''} ecran={ecran} correction={correction} liste={liste} jour={jour} />
    </div>
  );
}

interface ListeDansLAdresse {
  filtre: FiltreDesFactures;
  poserFiltre: (filtre: FiltreDesFactures) => void;
  client: string | null;
  poserClient: (client: string | null) => void;
  groupe: 'client' | null;
  poserGroupe: (groupe: 'client' | null) => void;
  periode: ReturnType<typeof periodeDesTroisDerniersMois>;
  poserPeriode: (periode: ReturnType<typeof periodeDesTroisDerniersMois>) => void;
  poserPage: (page: number) => void;
  pret: boolean;
}

/** What a line gesture says above the table: its confirmation with "Défaire", or its failure. */
interface AnnonceDeLigne {
  ton: 'ok' | 'er';
  texte: string;
  defaire?: () => void;
}

interface ProprietesReglements {
  ecran: EcranDesReglements;
  correction: CorrectionDemandee;
  liste: ListeDansLAdresse;
  jour: string;
}

function Reglements({ ecran, correction, liste, jour }: ProprietesReglements) {
  const actions = useActionsReglements();
  const envoi = useEnvoiDesLignes();
  const peutAnnuler = useGeste('annuler');
  const [facture] = useParametre('facture');
  const [nouvelle, poserNouvelle] = useState<string | null>(null);
  const [annonce, poserAnnonce] = useState<AnnonceDeLigne | null>(null);
  const [aAnnuler, poserAAnnuler] = useState<NonNullable<LigneDeReglement['annuler']> | null>(null);
  const refusee = correction.saisie?.lignes('reglements_clients')[0];
  const [depart] = useState(() => (refusee ? valeursDuRefus(refusee) : valeursDeDepart(liste.client, facture)));
  const refus = erreursDuRefus(correction.saisie);
  const saisie = useSaisieReglement(ecran.panneau, depart, refus);
  useAncreDuPanneau();

  const remettre = async (id: string) => {
    try {
      await actions.remettreAEncaisser(id);
      poserAnnonce(null);
    } catch (echec) {
      poserAnnonce({ ton: 'er', texte: messageDeLEchec(echec, T.REMIS_PAS_NOTE) });
    }
  };
  const gestes: GestesDesLignes = {
    noterEncaissement: (cheque, texte) => {
      const jourTape = dateDepuisTexte(texte);
      if (!jourTape) {
        poserAnnonce({ ton: 'er', texte: T.ECRIVEZ_LA_DATE });
        return;
      }
      actions.noterEncaissement(cheque.id, jourTape).then(
        () =>
          poserAnnonce({
            ton: 'ok',
            texte: T.ENCAISSEMENT_NOTE.replace('{numéro}', cheque.numero).replace('{date}', formaterDate(jourTape)),
            defaire: () => void remettre(cheque.id),
          }),
        (echec: unknown) => poserAnnonce({ ton: 'er', texte: messageDeLEchec(echec, T.ENCAISSEMENT_PAS_NOTE) }),
      );
    },
    remettreAEncaisser: (id) => void remettre(id),
    annuler: peutAnnuler ? poserAAnnuler : null,
  };

  return (
    <>
      <ChiffresDeListe chiffres={ecran.tuiles.map((t) => ({ ...t, icone: 'horloge' }))} />
      <div className="reglements-et-saisie">
        <section className="card" aria-busy={!liste.pret} aria-label={T.LES_FACTURES}>
          <h2>
            {T.LES_FACTURES} <span className="tc">{ecran.nombre}</span>
          </h2>
          <div className="barre-des-reglements">
            <div className="seg" role="group" aria-label={T.ETAT_DES_FACTURES}>
              {FILTRES.map((f) => (
                <button key={f} type="button" aria-pressed={liste.filtre === f} onClick={() => liste.poserFiltre(f)}>
                  {T.LIBELLES_DES_FILTRES[f]}
                </button>
              ))}
            </div>
            <MenuFiltre
              libelle={T.CLIENT}
              choix={ecran.choixClient}
              valeur={liste.client}
              onChoisir={liste.poserClient}
              tous={T.TOUS_LES_CLIENTS}
              indice={T.NOM_DU_CLIENT}
              vide={T.AUCUN_CLIENT}
            />
            <Groupement choix={CHOIX_DES_GROUPES} valeur={liste.groupe} onChange={liste.poserGroupe} droite />
          </div>
          {annonce && (
            <div role={annonce.ton === 'ok' ? 'status' : 'alert'} className="annonce-des-lignes">
              <Note ton={annonce.ton} icone={annonce.ton === 'ok' ? 'coche' : 'alerte'}>
                {annonce.texte}
                {annonce.defaire && (
                  <button type="button" className="btn" onClick={annonce.defaire}>
                    {T.DEFAIRE}
                  </button>
                )}
              </Note>
            </div>
          )}
          {ecran.vide ? (
            <EcranVide phrase={ecran.vide.phrase}>
              {ecran.vide.toutePeriode && (
                <button type="button" className="btn" onClick={() => liste.poserPeriode(TOUTE_LA_PERIODE)}>
                  {T.CHERCHER_SUR_TOUTE_LA_PERIODE}
                </button>
              )}
              {ecran.vide.toutes && (
                <button type="button" className="btn" onClick={() => liste.poserFiltre('toutes')}>
                  {T.VOIR_TOUTES_LES_FACTURES}
                </button>
              )}
            </EcranVide>
          ) : (
            <div className="table-de-liste" tabIndex={0} role="group" aria-label={T.LES_FACTURES}>
              <TableDesReglements ecran={ecran} nouvelle={nouvelle} gestes={gestes} envoi={envoi} jour={formaterDate(jour)} />
            </div>
          )}
          <Pages page={ecran.page} pages={ecran.pages} poser={liste.poserPage} total={ecran.nombre} nature={T.FACTURES} />
        </section>
        <SiSaisie zone="reglements">
          <SaisieDuReglement
            saisie={saisie}
            refusee={correction.saisie && !refus?.champ ? correction.saisie : null}
            surEnregistre={async (factureId) => {
              poserNouvelle(factureId);
              await cloreLaCorrection(correction.saisie);
            }}
          />
        </SiSaisie>
      </div>
      {aAnnuler && (
        <QuestionAvecMotif
          id="annuler-le-reglement"
          titre={aAnnuler.titre}
          explication={aAnnuler.credit ? T.LA_FACTURE_REDEVIENT : T.SON_MONTANT_REVIENT}
          libelleGarder={aAnnuler.credit ? T.GARDER_LA_VENTE_A_CREDIT : T.GARDER_LE_REGLEMENT}
          libelleConfirmer={aAnnuler.credit ? T.ANNULER_LA_VENTE_A_CREDIT : T.ANNULER_LE_REGLEMENT}
          motifManquant={T.DITES_POURQUOI}
          exemple={aAnnuler.credit ? T.EXEMPLE_CREDIT : T.EXEMPLE_REGLEMENT}
          messageDEchec={T.PAS_ANNULE}
          confirmer={(motif) => actions.annulerReglement(aAnnuler.id, motif)}
          surFermeture={() => poserAAnnuler(null)}
        />
      )}
    </>
  );
}

/** The address's fragment `eq` brings the entry panel into view once, when the screen is drawn with its data. */
function useAncreDuPanneau() {
  const { hash } = useLocation();
  const fait = useRef(false);
  useEffect(() => {
    if (fait.current || hash !== '#eq') return;
    fait.current = true;
    document.getElementById('eq')?.scrollIntoView({ block: 'start' });
  }, [hash]);
}
