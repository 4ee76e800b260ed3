// The card of one supply file: its state, its six steps with the form of the step to enter (or of a
// paper missing from a file its ship started), its sommiers with what the notes drew from them, and the
// gesture that comes next. The file is read in the worker; the card shows the next step by itself.
import { type FormEvent, type ReactNode, useState } from 'react';
import { Navigate, useLocation, useNavigate, useParams } from 'react-router';
import { type EtatDuFil, FilDEtapes, Icone, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import {
  diviserArrondi,
  duProduit,
  type DossierVu,
  enumeration,
  ETAPES_COURTES,
  type EtatEtape,
  formaterDate,
  formaterLitres,
  leProduit,
  pluriel,
} from '../../domaine';
import { type EtapeDuFilDAriane, Fil } from '../../socle/coques';
import { useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { adresseDeLaListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { usePrixDuReseau, useProduits } from '../lectures/referentiels';
import { FormulaireDEtape, useFormulaireDEtape } from './FormulaireDEtape';
import { useActionsReceptions } from './gestes';
import { useFicheDuDossier } from './lectures';
import { PanneauDuDossier } from './PanneauDuDossier';
import { PastilleEtat } from './PastilleEtat';
import { SommiersDuDossier } from './SommiersDuDossier';
import { type ContexteDesEtapes, type LigneDEtape, TABLE_DES_ETAPES } from './tableDesEtapes';
import {
  AVANCEMENT_DU_DOSSIER,
  BATEAU_ARRIVE_LE,
  BATEAU_PAS_ANNONCE,
  BATEAUX_ARRIVES_LE,
  CLOS_SOMMIER_FERME,
  CLOS_SOMMIERS_FERMES,
  COMPARER,
  COMPLETER,
  DOSSIER_INCOMPLET,
  ECART_SGP_SUR,
  ENREGISTRER,
  ENSUITE_LA_GARANTIE,
  ET,
  ET_LE,
  INCOMPLET,
  LE_DOSSIER,
  NOTER_LA_GARANTIE,
  NOTER_LA_PROFORMA,
  NOTER_LA_QUANTITE_VALIDEE,
  NOTER_LA_REMISE,
  PAS_SAISI,
  RETOUR_RECEPTIONS,
  SAISIR_L_ARRIVEE,
  SOMMIERS_EN_TOUT,
  SOUS_TITRE,
  SOUS_TITRE_AVEC_BATEAU,
  SOUS_TITRE_INCOMPLET,
  VOIR_UN_EXEMPLE,
} from './textesDuDossier';
import { ANNULER } from '../../socle/formulaires/textes';
import { RECEPTIONS } from './textes';
import './dossier.css';

const ETAT_DU_FIL: Record<EtatEtape, EtatDuFil> = { faite: 'fait', a_saisir: 'en-cours', manquante: 'manque', a_venir: 'a-venir' };
const NOTER = [null, NOTER_LA_QUANTITE_VALIDEE, NOTER_LA_PROFORMA, NOTER_LA_GARANTIE, NOTER_LA_REMISE];

export function Dossier() {
  const { id = '' } = useParams();
  const { fiche, pret } = useFicheDuDossier(id);
  const { produits, pret: produitsLus } = useProduits();
  const prix = usePrixDuReseau();
  // the missing paper being completed, of this file only: another file's card opens without it
  const [ouverte, poserOuverte] = useState<{ id: string; etape: number } | null>(null);
  const saisie = useSaisie();
  if (!pret || !produitsLus || !prix.pret) return null;
  if (!fiche?.dossier) return <Navigate to={M.receptions} replace />;
  const vu = fiche.dossier;
  const nomDe = (produitId: string) => produits.find((p) => p.id === produitId)?.nom ?? produitId;
  const demande = [vu.dossier, ...vu.autresDeLaDemande].map((d) => leProduit(nomDe(d.produit_id)));
  const prixDuProduit = prix.sortie[vu.produit.id as keyof typeof prix.sortie] ?? null;
  const contexte: ContexteDesEtapes = {
    vu,
    du: duProduit([{ produitId: vu.produit.id, nom: vu.produit.nom }])[0]!,
    produits: demande.join(ET),
    francsParLitre: prixDuProduit === null ? null : diviserArrondi(prixDuProduit, 100),
    exemple: fiche.exemple,
  };
  const aSaisir = vu.etapes.indexOf('a_saisir');
  const manquanteOuverte = ouverte?.id === id ? ouverte.etape : null;
  const etapeOuverte = manquanteOuverte ?? (saisie && aSaisir >= 0 ? aSaisir : null);
  return (
    <Carte
      key={`${vu.dossier.id}:${etapeOuverte ?? ''}`}
      contexte={contexte}
      etapeOuverte={etapeOuverte}
      manquante={manquanteOuverte !== null}
      ouvrir={(etape) => poserOuverte(etape === null ? null : { id, etape })}
      saisie={saisie}
      produitsDeLaDemande={vu.autresDeLaDemande.length > 0 ? enumeration(demande) : null}
      attenduDeLaDemande={fiche.attenduDeLaDemande}
      prix={prixDuProduit}
    />
  );
}

interface ProprietesCarte {
  contexte: ContexteDesEtapes;
  /** The step whose form is open: the step to enter, or a missing paper being completed. */
  etapeOuverte: number | null;
  manquante: boolean;
  ouvrir(etape: number | null): void;
  saisie: boolean;
  produitsDeLaDemande: string | null;
  attenduDeLaDemande: number | null;
  /** The depot exit price of the file's product, in centimes per litre, or null. */
  prix: number | null;
}

function Carte({ contexte, etapeOuverte, manquante, ouvrir, saisie, produitsDeLaDemande, attenduDeLaDemande, prix }: ProprietesCarte) {
  const { vu } = contexte;
  const naviguer = useNavigate();
  const nouveaux = (useLocation().state as { nouveaux?: string[] } | null)?.nouveaux ?? [];
  const actions = useActionsReceptions();
  const { enCours, enregistrer } = useEnregistrement();
  const etape = etapeOuverte ?? 0;
  const formulaireDEtape = useFormulaireDEtape(vu, etape, actions, () => ouvrir(null));
  const formulaire = useFormulaireAuClavier({ quitter: manquante ? () => ouvrir(null) : undefined, curseur: etapeOuverte !== null && !manquante });
  const surEnvoi = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (etapeOuverte !== null) void enregistrer(formulaireDEtape.enregistrer);
  };
  const attendu =
    etape === 3
      ? (vu.proforma?.montant ?? null)
      : formulaireDEtape.saisie.pourLaDemande
        ? attenduDeLaDemande
        : vu.attendu;
  const formulaireOuvert = (e: number, boutons?: ReactNode) => (
    <FormulaireDEtape
      etape={e}
      vu={vu}
      formulaire={formulaireDEtape}
      manquant={manquante}
      du={contexte.du}
      produitsDeLaDemande={produitsDeLaDemande}
      attendu={e >= 2 ? attendu : null}
      boutons={boutons}
    />
  );
  const fil: EtapeDuFilDAriane[] = [{ libelle: RECEPTIONS, vers: M.receptions }, { libelle: vu.nom }];
  return (
    <form ref={formulaire} className="fiche-dossier" onSubmit={surEnvoi} noValidate>
      <Fil etapes={fil} />
      <div className="titre-ecran">
        <div className="titre-de-la-saisie">
          <h1>{vu.nom}</h1>
          <PastillesDuDossier vu={vu} />
        </div>
        {vu.receptions.length > 0 && <p>{phraseDesBateaux(vu, contexte.du)}</p>}
      </div>
      <FilDEtapes
        nom={AVANCEMENT_DU_DOSSIER.replace('{nom}', vu.nom)}
        etapes={ETAPES_COURTES.map((nom, rang) => ({ cle: String(rang), nom, etat: ETAT_DU_FIL[vu.etapes[rang]!] }))}
      />
      <div className="dossier-et-panneau">
        <section className="card">
          <div className="sh">
            <div>
              <h2>{LE_DOSSIER}</h2>
              <p>{vu.incomplet ? SOUS_TITRE_INCOMPLET : vu.receptions.length > 0 ? SOUS_TITRE_AVEC_BATEAU : SOUS_TITRE}</p>
            </div>
          </div>
          <ol className="etapes-du-dossier">
            {TABLE_DES_ETAPES.map((cases, rang) => (
              <li key={rang}>
                {etapeOuverte === rang
                  ? formulaireOuvert(
                      rang,
                      manquante ? (
                        <div className="boutons-d-etape">
                          <button type="button" className="btn" onClick={() => ouvrir(null)}>
                            {ANNULER}
                          </button>
                          <button type="submit" className="btn p" disabled={enCours}>
                            {ENREGISTRER}
                          </button>
                        </div>
                      ) : undefined,
                    )
                  : cases[vu.etapes[rang]!](contexte).map((ligne, n) => (
                      <LigneDeLEtape key={n} ligne={ligne} saisie={saisie} completer={() => ouvrir(rang)} exemple={contexte.exemple} />
                    ))}
              </li>
            ))}
          </ol>
        </section>
        <PanneauDuDossier vu={vu} du={contexte.du} prix={prix} saisie={saisie} />
      </div>
      {vu.receptions.length > 0 && <SommiersDuDossier vu={vu} nouveaux={nouveaux} saisie={saisie} />}
      <div className="barre-saisie">
        <button type="button" className="btn" onClick={() => naviguer(adresseDeLaListe(M.receptions))}>
          <Icone nom="chevron-gauche" />
          {RETOUR_RECEPTIONS}
        </button>
        <ActionPrincipale vu={vu} saisie={saisie} enCours={enCours} formulaireOuvert={etapeOuverte !== null && !manquante} />
      </div>
    </form>
  );
}

function PastillesDuDossier({ vu }: { vu: DossierVu }) {
  const principale =
    vu.receptions.length === 0 ? (
      <Pastille ton="at" icone={vu.franchies >= 2 ? 'bateau' : 'horloge'}>
        {BATEAU_PAS_ANNONCE}
      </Pastille>
    ) : vu.enEcart ? (
      <Pastille ton="er" icone="alerte">
        {ECART_SGP_SUR.replace('{code}', vu.enEcart.code)}
      </Pastille>
    ) : vu.etat === 'clos' ? (
      <Pastille ton="at" icone="coche">
        {vu.sommiers.length === 1 ? CLOS_SOMMIER_FERME : CLOS_SOMMIERS_FERMES}
      </Pastille>
    ) : (
      <PastilleEtat etat={vu.etat} />
    );
  return (
    <>
      {principale}
      {vu.incomplet && (
        <span title={INCOMPLET}>
          <Pastille ton="al">{DOSSIER_INCOMPLET}</Pastille>
        </span>
      )}
    </>
  );
}

/** "Bateau arrivé le 02/11/2026 · 2 sommiers de gasoil, 688 800 L en tout". */
function phraseDesBateaux(vu: DossierVu, du: string): string {
  const dates = vu.receptions.map((r) => (r.arrivee_le ? formaterDate(r.arrivee_le) : ''));
  const bateaux =
    vu.receptions.length === 1
      ? BATEAU_ARRIVE_LE.replace('{date}', dates[0]!)
      : BATEAUX_ARRIVES_LE.replace('{n}', String(vu.receptions.length)).replace('{dates}', dates.join(ET_LE));
  return (
    bateaux +
    SOMMIERS_EN_TOUT.replace('{n sommier(s)}', pluriel(vu.sommiers.length, 'sommier'))
      .replace('{du produit}', du)
      .replace('{litres}', formaterLitres(vu.recu))
  );
}

function LigneDeLEtape({ ligne, saisie, completer, exemple }: { ligne: LigneDEtape; saisie: boolean; completer(): void; exemple: string | null }) {
  // without entry, a step to enter or a missing paper is only its grey line
  const sansGeste = !saisie && (ligne.geste === 'formulaire' || ligne.geste === 'completer');
  const gris = ligne.gris || sansGeste;
  return (
    <div className={gris ? 'ligne-d-etape gris' : 'ligne-d-etape'}>
      <div>
        <div className="titre">{ligne.titre}</div>
        {ligne.petit && <div className="sous">{ligne.petit}</div>}
      </div>
      <div className="droite">
        {ligne.valeur && <span className="valeur">{ligne.valeur}</span>}
        {ligne.pastille && (
          <Pastille ton={ligne.pastille.ton} icone={ligne.pastille.icone}>
            {ligne.pastille.texte}
          </Pastille>
        )}
        {(ligne.droite ?? (sansGeste ? PAS_SAISI : null)) && <span>{ligne.droite ?? PAS_SAISI}</span>}
        {ligne.geste === 'completer' && saisie && (
          <button type="button" className="btn" onClick={completer}>
            {COMPLETER}
          </button>
        )}
        {ligne.geste === 'exemple' && exemple && <Lien vers={M.receptionArrivee(exemple)}>{VOIR_UN_EXEMPLE}</Lien>}
      </div>
    </div>
  );
}

function ActionPrincipale({ vu, saisie, enCours, formulaireOuvert }: { vu: DossierVu; saisie: boolean; enCours: boolean; formulaireOuvert: boolean }) {
  const comparer = useSaisie('sommiers');
  const aSaisir = vu.etapes.indexOf('a_saisir');
  if (vu.receptions.length > 0) {
    return comparer ? (
      <Lien vers={M.situationSgp} className={vu.etat === 'clos' ? 'btn' : 'btn p'}>
        {COMPARER}
      </Lien>
    ) : null;
  }
  if (aSaisir >= 1 && aSaisir <= 4) {
    if (!saisie || !formulaireOuvert) return null;
    return (
      <>
        {aSaisir === 2 && vu.attendu !== null && <span className="help">{ENSUITE_LA_GARANTIE}</span>}
        <button type="submit" className="btn p" disabled={enCours}>
          <Icone nom="coche" />
          {NOTER[aSaisir]}
        </button>
      </>
    );
  }
  return saisie ? (
    <Lien vers={M.receptionArriveeNouvelle({ dossier: vu.dossier.id })} className="btn p">
      {SAISIR_L_ARRIVEE}
    </Lien>
  ) : null;
}
