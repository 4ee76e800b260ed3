// The card of one supply file: its state, its six steps with the form of the step to enter (or of a
// paper missing from a file its ship started), its sommiers with what the notes drew from them, and the
// gesture that comes next. The file is read in the worker with its head, its step lines and its panel
// worded by the domain; the card shows the next step by itself.
import { type FormEvent, type ReactNode, useState } from 'react';
import { Navigate, useLocation, useNavigate, useParams } from 'react-router';
import { type EtatDuFil, FilDEtapes, Icone, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import { type DossierVu, ETAPES_COURTES, type EtatEtape, type FicheDuDossier, type LigneDEtape } from '../../domaine';
import { type EtapeDuFilDAriane, Fil } from '../../socle/coques';
import { useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { adresseDeLaListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { FormulaireDEtape, useFormulaireDEtape } from './FormulaireDEtape';
import { useActionsReceptions } from './gestes';
import { useFicheDuDossier } from './lectures';
import { PanneauDuDossier } from './PanneauDuDossier';
import { PastilleEtat } from './PastilleEtat';
import { SommiersDuDossier } from './SommiersDuDossier';
import {
  COMPARER,
  COMPLETER,
  ENREGISTRER,
  ENSUITE_LA_GARANTIE,
  LE_DOSSIER,
  NOTER_LA_GARANTIE,
  NOTER_LA_PROFORMA,
  NOTER_LA_QUANTITE_VALIDEE,
  NOTER_LA_REMISE,
  RETOUR_RECEPTIONS,
  SAISIR_L_ARRIVEE,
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
  // the missing paper being completed, of this file only: another file's card opens without it
  const [ouverte, poserOuverte] = useState<{ id: string; etape: number } | null>(null);
  const saisie = useSaisie();
  if (!pret) return null;
  if (!fiche?.dossier) return <Navigate to={M.receptions} replace />;
  const vu = fiche.dossier;
  const aSaisir = vu.etapes.indexOf('a_saisir');
  const manquanteOuverte = ouverte?.id === id ? ouverte.etape : null;
  const etapeOuverte = manquanteOuverte ?? (saisie && aSaisir >= 0 ? aSaisir : null);
  return (
    <Carte
      key={`${vu.dossier.id}:${etapeOuverte ?? ''}`}
      fiche={fiche}
      vu={vu}
      etapeOuverte={etapeOuverte}
      manquante={manquanteOuverte !== null}
      ouvrir={(etape) => poserOuverte(etape === null ? null : { id, etape })}
      saisie={saisie}
    />
  );
}

interface ProprietesCarte {
  fiche: FicheDuDossier;
  vu: DossierVu;
  /** The step whose form is open: the step to enter, or a missing paper being completed. */
  etapeOuverte: number | null;
  manquante: boolean;
  ouvrir(etape: number | null): void;
  saisie: boolean;
}

function Carte({ fiche, vu, etapeOuverte, manquante, ouvrir, saisie }: ProprietesCarte) {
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
        ? fiche.attenduDeLaDemande
        : vu.attendu;
  const formulaireOuvert = (e: number, boutons?: ReactNode) => (
    <FormulaireDEtape
      etape={e}
      vu={vu}
      formulaire={formulaireDEtape}
      manquant={manquante}
      du={fiche.du}
      produitsDeLaDemande={fiche.produitsDeLaDemande}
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
          <PastillesDuDossier tete={fiche.tete} />
        </div>
        {fiche.tete.phrase && <p>{fiche.tete.phrase}</p>}
      </div>
      <FilDEtapes
        nom={fiche.tete.avancement}
        etapes={ETAPES_COURTES.map((nom, rang) => ({ cle: String(rang), nom, etat: ETAT_DU_FIL[vu.etapes[rang]!] }))}
      />
      <div className="dossier-et-panneau">
        <section className="card">
          <div className="sh">
            <div>
              <h2>{LE_DOSSIER}</h2>
              <p>{fiche.sousTitre}</p>
            </div>
          </div>
          <ol className="etapes-du-dossier">
            {fiche.etapes.map((lignes, rang) => (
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
                  : lignes.map((ligne, n) => (
                      <LigneDeLEtape key={n} ligne={ligne} saisie={saisie} completer={() => ouvrir(rang)} exemple={fiche.exemple} />
                    ))}
              </li>
            ))}
          </ol>
        </section>
        <PanneauDuDossier panneau={fiche.panneau} saisie={saisie} />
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

function PastillesDuDossier({ tete }: { tete: FicheDuDossier['tete'] }) {
  const { pastille, incomplet } = tete;
  return (
    <>
      {'etat' in pastille ? (
        <PastilleEtat etat={pastille.etat} />
      ) : (
        <Pastille ton={pastille.ton} icone={pastille.icone}>
          {pastille.texte}
        </Pastille>
      )}
      {incomplet && (
        <span title={incomplet.titre}>
          <Pastille ton="al">{incomplet.texte}</Pastille>
        </span>
      )}
    </>
  );
}

function LigneDeLEtape({ ligne, saisie, completer, exemple }: { ligne: LigneDEtape; saisie: boolean; completer(): void; exemple: string | null }) {
  // without entry, a step to enter or a missing paper is only its grey line
  const gris = ligne.gris || (!saisie && (ligne.geste === 'formulaire' || ligne.geste === 'completer'));
  const droite = saisie && ligne.geste === 'formulaire' ? null : ligne.droite;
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
        {droite && <span>{droite}</span>}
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
