// "Reprise des données": a marketer's earlier files brought in, in three steps (the file, its columns and
// names, the report and the import), then the note imports that can still be undone. The domain reads,
// checks and builds the writes; the page holds the choices and writes the lots.
import { useMemo, useRef, useState } from 'react';
import { Link } from 'react-router';
import { FilDEtapes, Note, Pastille } from '../../design';
import {
  champsManquants,
  controlerLaReprise,
  type Correspondance,
  libelleDeLImport,
  nomsAFaireCorrespondre,
  reconnaitreLesColonnes,
  SORTES_IMPORTABLES,
  type SorteDeReprise,
  trierEnFrancais,
} from '../../domaine';
import { Fil, useBandeauSansReseau } from '../../socle/coques';
import { useReseau } from '../../socle/coques/reseau';
import { messageDeLEchec } from '../../socle/formulaires';
import { M } from '../adresses';
import { useMiseEnServicePassee } from '../lectures';
import { type ResultatDeLImport, useActionsReprise } from './gestes';
import { useConnuPourLaReprise, useReprisesDeBons } from './lectures';
import { type FichierLu, lireLeFichier } from './lireLeFichier';
import { phraseDeLImport } from './phrases';
import { SectionColonnes, SectionNoms } from './SectionColonnes';
import { SectionCompteRendu } from './SectionCompteRendu';
import { SectionFichier } from './SectionFichier';
import { SectionReprises } from './SectionReprises';
import * as T from './textes';
import './reprise.css';

type Noms = { clients: Record<string, string>; transporteurs: Record<string, string> };
const SANS_NOM: Noms = { clients: {}, transporteurs: {} };

export function PageReprise() {
  const enService = useMiseEnServicePassee();
  const { enLigne } = useReseau();
  useBandeauSansReseau(T.SANS_RESEAU);
  const actions = useActionsReprise();
  const { reprises } = useReprisesDeBons();

  const [sorte, poserSorte] = useState<SorteDeReprise>('bons');
  const [fichier, poserFichier] = useState<FichierLu | null>(null);
  const [feuille, poserFeuille] = useState(0);
  const [message, poserMessage] = useState<string | null>(null);
  const [choix, poserChoix] = useState<Correspondance | null>(null);
  const [noms, poserNoms] = useState<Noms>(SANS_NOM);
  const [resultat, poserResultat] = useState<ResultatDeLImport | null>(null);
  const [erreur, poserErreur] = useState<string | null>(null);
  const [enCours, poserEnCours] = useState(false);
  const [importeCeFichier, poserImporteCeFichier] = useState(false);

  // While an import writes, the file is not checked again at each lot it writes.
  const connuLu = useConnuPourLaReprise(noms);
  const connuGarde = useRef(connuLu);
  if (!enCours) connuGarde.current = connuLu;
  const connu = connuGarde.current;
  const lignes = fichier?.feuilles[feuille]?.lignes ?? null;
  const reconnus = useMemo(() => (lignes ? reconnaitreLesColonnes(sorte, lignes[0] ?? []) : []), [sorte, lignes]);
  const correspondance = choix ?? reconnus;
  const manquants = useMemo(() => (lignes ? champsManquants(sorte, correspondance) : []), [sorte, lignes, correspondance]);
  const compte = useMemo(
    () => (lignes && connu ? controlerLaReprise(sorte, lignes, correspondance, connu) : null),
    [sorte, lignes, correspondance, connu],
  );
  const aFaireCorrespondre = useMemo(
    () => (lignes && connu && sorte === 'bons' ? nomsAFaireCorrespondre(lignes, correspondance, connu) : null),
    [sorte, lignes, correspondance, connu],
  );
  const fiches = useMemo(
    () => ({ clients: trierEnFrancais(connu?.clients ?? [], (c) => c.nom), transporteurs: connu?.transporteurs ?? [] }),
    [connu],
  );
  const nomsAChoisir = aFaireCorrespondre
    ? aFaireCorrespondre.clients.filter((n) => !noms.clients[n.cle]).length +
      aFaireCorrespondre.transporteurs.filter((n) => !noms.transporteurs[n.cle]).length
    : 0;
  const etape = !fichier ? 1 : manquants.length > 0 || nomsAChoisir > 0 ? 2 : 3;
  const possible =
    SORTES_IMPORTABLES.includes(sorte) &&
    (compte?.pretes.length ?? 0) > 0 &&
    manquants.length === 0 &&
    !enCours &&
    !importeCeFichier;

  const oublierLesChoix = () => {
    poserChoix(null);
    poserNoms(SANS_NOM);
  };
  const choisirLaSorte = (s: SorteDeReprise) => {
    poserSorte(s);
    poserFichier(null);
    oublierLesChoix();
    poserResultat(null);
    poserMessage(null);
    poserErreur(null);
  };
  const lire = async (choisi: File) => {
    const lu = await lireLeFichier(choisi.name, new Uint8Array(await choisi.arrayBuffer()));
    poserMessage(lu.message ?? null);
    poserErreur(null);
    poserFichier(lu.fichier ?? null);
    poserFeuille(lu.fichier?.premiere ?? 0);
    poserImporteCeFichier(false);
    oublierLesChoix();
  };
  const choisirLaColonne = (colonne: number, champ: string | null) => {
    const suivante = [...correspondance];
    suivante[colonne] = champ;
    poserChoix(suivante);
    poserResultat(null);
  };
  const choisirLeNom = (genre: keyof Noms, cle: string, id: string | null) => {
    const { [cle]: _ancien, ...autres } = noms[genre];
    poserNoms({ ...noms, [genre]: id ? { ...autres, [cle]: id } : autres });
  };
  const importer = async () => {
    if (!compte) return;
    poserEnCours(true);
    poserErreur(null);
    poserResultat(null);
    try {
      const fait = await actions.importer(sorte, compte.pretes);
      poserResultat(fait);
      if (fait.erreur) {
        poserErreur(messageDeLEchec(fait.erreur, T.IMPORT_IMPOSSIBLE));
        poserImporteCeFichier(true);
      } else {
        poserFichier(null);
        poserChoix(null);
        poserNoms(SANS_NOM);
      }
    } catch (echec) {
      poserErreur(messageDeLEchec(echec, T.IMPORT_IMPOSSIBLE));
    } finally {
      poserEnCours(false);
    }
  };

  return (
    <div className="page-reprise">
      <Fil etapes={enService ? [{ libelle: T.REGLAGES, vers: M.reglages }, { libelle: T.TITRE }] : [{ libelle: T.TITRE }]} />
      <div className="titre-ecran">
        <div className="reprise-titre">
          <h1>{T.TITRE}</h1>
          <Pastille ton="pe" icone="reseau">
            {T.EN_LIGNE_SEULEMENT}
          </Pastille>
        </div>
        <p>{T.CHAPEAU}</p>
      </div>
      <FilDEtapes
        nom={T.TITRE}
        etapes={T.ETAPES.map((nom, i) => ({
          cle: nom,
          nom,
          etat: i + 1 < etape ? 'fait' : i + 1 === etape ? 'en-cours' : 'a-venir',
        }))}
      />
      <SectionFichier
        sorte={sorte}
        choisirLaSorte={choisirLaSorte}
        fichier={fichier}
        feuille={feuille}
        choisirLaFeuille={(rang) => {
          poserFeuille(rang);
          oublierLesChoix();
          poserResultat(null);
        }}
        message={message}
        colonneDesNumeros={sorte === 'bons' ? correspondance.indexOf('numero') : -1}
        lire={(f) => void lire(f)}
      />
      {lignes && (
        <SectionColonnes
          sorte={sorte}
          lignes={lignes}
          reconnus={reconnus}
          correspondance={correspondance}
          choisir={choisirLaColonne}
          manquants={manquants}
        />
      )}
      {aFaireCorrespondre && aFaireCorrespondre.clients.length + aFaireCorrespondre.transporteurs.length > 0 && (
        <SectionNoms noms={aFaireCorrespondre} choix={noms} choisir={choisirLeNom} fiches={fiches} />
      )}
      {lignes && compte && <SectionCompteRendu sorte={sorte} compte={compte} />}
      {resultat && <Note ton="ok" icone="coche">{phraseDeLImport(resultat.ecrites, resultat.refusees)}</Note>}
      {erreur && (
        <Note ton="er" icone="alerte" alerte>
          {erreur}
        </Note>
      )}
      {sorte === 'bons' && reprises.length > 0 && <SectionReprises reprises={reprises} annuler={actions.annulerLaReprise} />}
      <div className="barre-saisie">
        <Link to={M.accueil}>{T.QUITTER}</Link>
        {enLigne ? (
          <>
            {possible && <span>{T.IMPORT_POSSIBLE}</span>}
            <button
              type="button"
              className="btn p"
              aria-disabled={!possible}
              onClick={() => possible && void importer()}
            >
              {libelleDeLImport(sorte, compte?.pretes.length ?? 0)}
            </button>
          </>
        ) : (
          <>
            {fichier && <span>{T.RESTENT_PRETS}</span>}
            <button type="button" className="btn p" aria-disabled>
              {T.IL_FAUT_LE_RESEAU}
            </button>
          </>
        )}
      </div>
    </div>
  );
}
