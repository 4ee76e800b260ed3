// A ship's arrival: the ship, its day and depot, what it carries (files awaiting their ship, or a product
// with no request typed), and per product the sommiers the depot operator allots. Under a file's address
// it reads that file's ship again. Saving lands on the first block's file with the new sommiers.
import { type FormEvent, useState } from 'react';
import { Navigate, useNavigate, useParams, useSearchParams } from 'react-router';
import { Note, Pastille } from '../../design';
import {
  controlerArrivee,
  depotDeLArrivee,
  type DossierDeLArrivee,
  duProduit,
  ESSENCE,
  formaterDate,
  formaterTonnes,
  GASOIL,
  type LigneDepots,
  type LigneReceptions,
  nomDuProduit,
  pluriel,
  type RefusArrivee,
} from '../../domaine';
import { EcritureRefusee, raisonDe } from '../../donnees/ecritureRefusee';
import { useDepotsLus } from '../../donnees/referentiels';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { avecConfirmation, dateDepuisTexte, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { estUneAdresseDeLApplication } from '../../socle/listes';
import { M } from '../adresses';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { Carte } from '../../socle/formulaires/champs';
import { useProduits } from '../lectures/referentiels';
import { useReglages } from '../lectures/reglages';
import { BlocDeLArrivee, type ProduitDuBloc, type RefusDuBloc } from './BlocDeLArrivee';
import { useActionsReceptions } from './gestes';
import { useDossiersDeLArrivee } from './lectures';
import { ResumeDeLArrivee } from './ResumeDeLArrivee';
import {
  aEnregistrer,
  type BlocSaisi,
  blocsAControler,
  blocsDeDepart,
  codesDejaPris,
  dossiersDuBateau,
  type EntreeArrivee,
  type LigneSaisie,
  ligneVide,
} from './saisieArrivee';
import {
  ARRIVE_LE,
  ARRIVEE_DU_BATEAU,
  ARRIVEE_NOTEE,
  ARRIVEE_PAS_ENREGISTREE,
  BATEAU,
  CE_QUE_PORTE_LE_BATEAU,
  CHAMPS_A_REMPLIR,
  COCHEZ,
  DEJA_DES_SOMMIERS,
  DEPOT,
  JJ_MM_AAAA,
  NOTER_L_ARRIVEE,
  PAS_ENCORE_VALIDEE,
  RECEPTIONS,
  SANS_DEMANDE_SAISIE,
  SERA_INCOMPLET,
  SOMMIERS_MIS_A_JOUR,
  SOMMIERS_OUVERTS,
  TONNES_VALIDEES,
  TOUT_EST_REMPLI,
  UN_SOMMIER_OUVERT,
} from './textes';
import './receptions.css';

type ChampDuBateau = 'bateau' | 'arrivee_le' | 'depot_id';
const CHAMPS_DU_BATEAU: readonly string[] = ['bateau', 'arrivee_le', 'depot_id'];
const CHAMPS_DE_LIGNE: readonly string[] = ['code', 'quantite', 'ouvert_le'];

/** Where a refusal stands: under a ship's field, in a block, or without field. */
type RefusAffiche = { champ: ChampDuBateau; message: string } | { bloc: number; refus: RefusDuBloc } | { message: string };

export function Arrivee() {
  const { id = null } = useParams();
  const [parametres] = useSearchParams();
  const { dossiers, pret } = useDossiersDeLArrivee();
  const { produits, pret: produitsLus } = useProduits();
  const { depots, pret: depotsLus } = useDepotsLus();
  const { reglages, pret: reglagesLus } = useReglages();
  if (!pret || !produitsLus || !depotsLus || !reglagesLus) return null;
  const dossier = id === null ? null : dossiers.find((d) => d.dossier.id === id);
  if (dossier === undefined) return <Navigate to={M.receptions} replace />;
  const bateau = dossier ? (dossier.receptions.find((r) => r.id === parametres.get('bateau')) ?? dossier.receptions[0] ?? null) : null;
  const coche = dossier ?? dossiers.find((d) => d.dossier.id === parametres.get('dossier')) ?? null;
  const retour = parametres.get('retour');
  const sortie = retour !== null && estUneAdresseDeLApplication(retour) ? retour : coche ? M.reception(coche.dossier.id) : M.receptions;
  const depotDuBateau = bateau ? bateau.depot_id : (reglages?.depot_defaut_id ?? null);
  return (
    <Saisie
      key={`${id ?? ''}:${bateau?.id ?? ''}:${parametres.get('dossier') ?? ''}`}
      dossiers={dossiers}
      produits={produitsOfferts(produits)}
      depots={depots}
      bateau={bateau}
      coche={coche}
      depot={depots.find((d) => d.id === depotDuBateau)?.nom ?? ''}
      sortie={sortie}
    />
  );
}

type ProduitOffert = ProduitDuBloc & { id: string };

/** Petrol and diesel, in their order, with their names. */
function produitsOfferts(produits: readonly { id: string; nom: string | null; litres_par_tonne: number }[]): ProduitOffert[] {
  const offerts = produits.filter((p) => p.id === ESSENCE || p.id === GASOIL);
  const nommes = offerts.map((p) => ({ produitId: p.id, nom: p.nom }));
  const noms = nomDuProduit(nommes);
  const du = duProduit(nommes);
  return offerts.map((p, rang) => ({ id: p.id, nom: noms[rang]!, du: du[rang]!, litresParTonne: p.litres_par_tonne }));
}

interface ProprietesSaisie {
  dossiers: DossierDeLArrivee[];
  produits: ProduitOffert[];
  depots: LigneDepots[];
  /** The stored ship read again, or null for a ship that arrives. */
  bateau: LigneReceptions | null;
  /** The file ticked beforehand. */
  coche: DossierDeLArrivee | null;
  /** The depot's name at opening. */
  depot: string;
  sortie: string;
}

function Saisie({ dossiers, produits, depots, bateau, coche, depot, sortie }: ProprietesSaisie) {
  const naviguer = useNavigate();
  const { enregistrerArrivee } = useActionsReceptions();
  const { enCours, enregistrer } = useEnregistrement();
  const [entree, poserEntree] = useState<EntreeArrivee>(() => {
    const arrivee = formaterDate(bateau?.arrivee_le ?? aujourdhui());
    return { bateau: bateau?.bateau ?? '', arrivee, depot, blocs: blocsDeDepart(dossiers, bateau, coche, arrivee) };
  });
  const [refus, poserRefus] = useState<RefusAffiche | null>(null);
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(sortie) });

  const servis = new Set(dossiersDuBateau(dossiers, bateau).map((d) => d.dossier.id));
  const offerts = dossiers.filter((d) => d.sommiers.length === 0 || d.dossier.id === coche?.dossier.id || servis.has(d.dossier.id));
  const produitDe = (produitId: string): ProduitDuBloc =>
    produits.find((p) => p.id === produitId) ?? { nom: produitId, du: produitId, litresParTonne: 0 };
  const dossierDe = (bloc: BlocSaisi) => (bloc.creerDossier ? null : (dossiers.find((d) => d.dossier.id === bloc.dossierId) ?? null));

  const changerBlocs = (changer: (blocs: BlocSaisi[]) => BlocSaisi[]) => poserEntree((e) => ({ ...e, blocs: changer(e.blocs) }));
  const basculer = (coche: boolean, estLeBloc: (b: BlocSaisi) => boolean, nouveau: () => Omit<BlocSaisi, 'lignes'>) =>
    changerBlocs((blocs) => (coche ? blocs.filter((b) => !estLeBloc(b)) : [...blocs, { ...nouveau(), lignes: [ligneVide(entree.arrivee)] }]));
  const changerLigne = (rang: number) => (cle: string, change: Partial<LigneSaisie>) =>
    changerBlocs((blocs) =>
      blocs.map((b, r) => (r === rang ? { ...b, lignes: b.lignes.map((l) => (l.cle === cle ? { ...l, ...change } : l)) } : b)),
    );
  const changerArrivee = (arrivee: string) =>
    poserEntree((e) => ({
      ...e,
      arrivee,
      blocs: e.blocs.map((b) => ({ ...b, lignes: b.lignes.map((l) => (l.touchee ? l : { ...l, date: arrivee })) })),
    }));

  const arriveeLe = dateDepuisTexte(entree.arrivee) ?? '';
  const refusDuControle = controlerArrivee(entree.bateau, arriveeLe, blocsAControler(entree.blocs), codesDejaPris(dossiers, entree.blocs));
  const sommiers = entree.blocs.reduce((n, b) => n + b.lignes.length, 0);
  const etat =
    entree.blocs.length === 0
      ? { ton: 'al' as const, texte: COCHEZ }
      : {
          ton: refusDuControle === null ? ('ok' as const) : ('al' as const),
          texte: (refusDuControle === null ? TOUT_EST_REMPLI : CHAMPS_A_REMPLIR)
            .replace('{n produit(s)}', pluriel(entree.blocs.length, 'produit'))
            .replace('{n sommier(s)}', pluriel(sommiers, 'sommier')),
        };

  const surEnvoi = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (refusDuControle) return poserRefus(refusAffiche(refusDuControle));
    const depotLu = depotDeLArrivee(entree.depot, depots);
    if (!depotLu.ok) return poserRefus({ champ: 'depot_id', message: raisonDe(depotLu.refus) });
    poserRefus(null);
    void enregistrer(async () => {
      try {
        const a = aEnregistrer(entree, arriveeLe, depotLu.valeur, bateau, dossiers);
        const { crees } = await enregistrerArrivee(a.saisie, a.avant, a.bateau);
        const quoi = crees.length > 1 ? SOMMIERS_OUVERTS.replace('{n}', String(crees.length)) : crees.length === 1 ? UN_SOMMIER_OUVERT : SOMMIERS_MIS_A_JOUR;
        naviguer(M.reception(entree.blocs[0]!.dossierId), {
          state: avecConfirmation({ phrase: ARRIVEE_NOTEE.replace('{quoi}', quoi) }, { nouveaux: crees }),
        });
      } catch (echec) {
        poserRefus(echec instanceof EcritureRefusee ? refusAffiche({ ...echec.refus, message: echec.raison }) : { message: ARRIVEE_PAS_ENREGISTREE });
      }
    });
  };

  const sousLeChamp = (champ: ChampDuBateau) => (refus && 'champ' in refus && refus.champ === champ ? refus.message : null);
  const sansChamp = refus && !('champ' in refus) && !('bloc' in refus) ? refus.message : null;
  const noteSansChamp = sansChamp && (
    <Note ton="er" icone="attention" alerte>
      {sansChamp}
    </Note>
  );
  return (
    <form ref={formulaire} className="formulaire-arrivee" onSubmit={surEnvoi} noValidate>
      <EnTeteDuFormulaire
        fil={[{ libelle: RECEPTIONS, vers: M.receptions }, { libelle: ARRIVEE_DU_BATEAU }]}
        titre={ARRIVEE_DU_BATEAU}
        introduction={null}
      />
      <div className="arrivee">
        <div className="arrivee-saisie">
          <section className="card">
            <div className="champs-du-bateau">
              <ChampTexte
                id="arrivee-bateau"
                libelle={BATEAU}
                valeur={entree.bateau}
                surSaisie={(texte) => poserEntree((e) => ({ ...e, bateau: texte }))}
                erreur={sousLeChamp('bateau')}
              />
              <ChampTexte
                id="arrivee-le"
                libelle={ARRIVE_LE}
                placeholder={JJ_MM_AAAA}
                data-date=""
                valeur={entree.arrivee}
                surSaisie={changerArrivee}
                erreur={sousLeChamp('arrivee_le')}
              />
              <ChampTexte
                id="arrivee-depot"
                libelle={DEPOT}
                valeur={entree.depot}
                surSaisie={(texte) => poserEntree((e) => ({ ...e, depot: texte }))}
                erreur={sousLeChamp('depot_id')}
              />
            </div>
          </section>
          <Carte titre={CE_QUE_PORTE_LE_BATEAU}>
            {offerts.map((d) => {
              const estCoche = entree.blocs.some((b) => b.dossierId === d.dossier.id);
              const fige = servis.has(d.dossier.id);
              return (
                <Choix
                  key={d.dossier.id}
                  nom={d.nom}
                  sous={d.dossier.validee_tonnes === null ? PAS_ENCORE_VALIDEE : TONNES_VALIDEES.replace('{tonnes}', formaterTonnes(d.dossier.validee_tonnes))}
                  coche={estCoche}
                  fige={fige}
                  basculer={() =>
                    basculer(estCoche, (b) => b.dossierId === d.dossier.id, () => ({ dossierId: d.dossier.id, produitId: d.produit.id, creerDossier: false }))
                  }
                />
              );
            })}
            {produits.map((p) => {
              const estCoche = entree.blocs.some((b) => b.creerDossier && b.produitId === p.id);
              return (
                <Choix
                  key={p.id}
                  nom={SANS_DEMANDE_SAISIE.replace('{Produit}', p.nom)}
                  sous={SERA_INCOMPLET}
                  coche={estCoche}
                  fige={false}
                  basculer={() =>
                    basculer(estCoche, (b) => b.creerDossier && b.produitId === p.id, () => ({ dossierId: crypto.randomUUID(), produitId: p.id, creerDossier: true }))
                  }
                />
              );
            })}
          </Carte>
          {entree.blocs.length === 0 && noteSansChamp}
          {entree.blocs.map((bloc, rang) => {
            const dossier = dossierDe(bloc);
            return (
              <BlocDeLArrivee
                key={bloc.dossierId}
                rang={rang}
                bloc={bloc}
                produit={produitDe(bloc.produitId)}
                dossier={dossier}
                autresBateaux={(dossier?.sommiers ?? []).filter((s) => s.reception_id !== bateau?.id).reduce((n, s) => n + s.quantite_litres, 0)}
                refus={refus && 'bloc' in refus && refus.bloc === rang ? refus.refus : null}
                changerLigne={changerLigne(rang)}
                ajouter={() => changerBlocs((blocs) => blocs.map((b, r) => (r === rang ? { ...b, lignes: [...b.lignes, ligneVide(entree.arrivee)] } : b)))}
                retirer={(cle) => changerBlocs((blocs) => blocs.map((b, r) => (r === rang ? { ...b, lignes: b.lignes.filter((l) => l.cle !== cle) } : b)))}
              />
            );
          })}
        </div>
        <ResumeDeLArrivee bateau={entree.bateau} blocs={entree.blocs.map((bloc) => ({ bloc, produit: produitDe(bloc.produitId), dossier: dossierDe(bloc) }))} />
      </div>
      <BarreDuFormulaire erreur={null} annuler={() => naviguer(sortie)} enregistrer={NOTER_L_ARRIVEE} enCours={enCours}>
        <span role="status">
          <Pastille ton={etat.ton}>{etat.texte}</Pastille>
        </span>
      </BarreDuFormulaire>
      {entree.blocs.length > 0 && noteSansChamp}
    </form>
  );
}

/** A refusal of the arrival check or of the database, placed where its block, line or field says. */
function refusAffiche(refus: RefusArrivee): RefusAffiche {
  const { bloc, ligne, champ, message } = refus;
  if (bloc !== undefined) {
    const deLigne = champ !== undefined && CHAMPS_DE_LIGNE.includes(champ) ? (champ as RefusDuBloc['champ']) : null;
    return { bloc, refus: { ligne: ligne ?? null, champ: ligne === undefined ? null : deLigne, message } };
  }
  if (champ !== undefined && CHAMPS_DU_BATEAU.includes(champ)) return { champ: champ as ChampDuBateau, message };
  return { message };
}

interface ProprietesChoix {
  nom: string;
  sous: string;
  coche: boolean;
  /** This ship already has sommiers in the file: it stays ticked. */
  fige: boolean;
  basculer(): void;
}

function Choix({ nom, sous, coche, fige, basculer }: ProprietesChoix) {
  return (
    <label className="chk choix-arrivee" title={fige ? DEJA_DES_SOMMIERS : undefined}>
      <input
        type="checkbox"
        checked={coche}
        aria-disabled={fige || undefined}
        onChange={() => {
          if (!fige) basculer();
        }}
      />
      <span>
        <span className="nom">{nom}</span>
        <span className="sous">{sous}</span>
      </span>
    </label>
  );
}
