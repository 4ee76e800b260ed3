// The order card's choice of the next note: the sommier it draws on and its litres, checked while typed,
// what the note leaves and what will be needed next; the button creates the note, which then goes
// through the note path from step 1. Nothing is chosen in advance.
import { Fragment, type MouseEvent, type ReactNode, useMemo, useRef, useState } from 'react';
import { Icone, Lien, N, Note } from '../../design';
import {
  bonsEmis,
  majuscule,
  type Ensuite as EnsuiteDuBon,
  duProduit,
  estEpuise,
  formaterDate,
  formaterEntier,
  formaterLitres,
  type GroupeDeSommiers,
  grouperPourLeChoix,
  litresDuBon,
  litresPossibles,
  ordinal,
  phraseDuBon,
  phraseEnsuite,
  phrasePlusieursBons,
  type ProduitNomme,
  type Phrase,
  phraseResteApres,
  pluriel,
  projeterLeBon,
  type SommierVu,
} from '../../domaine';
import { RetourALaListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { BandeauPremierBon } from './BandeauPremierBon';
import { PhraseLiee } from './PhraseLiee';
import { DetailDuSommier } from './DetailDuSommier';
import {
  AUCUN_SOMMIER_N_A_DE_SOLDE,
  CHAMP_LITRES,
  CHOISIR_LE_SOMMIER,
  CHOISISSEZ_LE_SOMMIER,
  ENSUITE,
  GROUPE_DE_LA_RECEPTION,
  LE_SOMMIER_DU_BON,
  LE_SUIVANT_SE_CHOISIRA,
  LISTE_DES_COMMANDES,
  LITRES_DE_CE_BON,
  NOUVEAU_BON,
  NOUVEAU_BON_SUR_LE_SOMMIER,
  RANG_CODE_LITRES,
  RANG_DU_BON,
  RESTE_APRES_CE_BON,
  SOLDE,
  SOMMIER,
  SOMMIER_A_CHOISIR,
  SOMMIER_EPUISE,
  SOMMIER_ET_LITRES,
  TOUT_LE_RESTE,
  TOUT_LE_SOLDE,
  UN_BON_UN_SOMMIER,
  VOIR_LES_SOMMIERS,
} from './textesDeLaFiche';
import type { Creation } from './useCreation';
import type { Fiche } from './useFiche';

const CHAMP = 'litres-du-bon';
const QUANTITE = 'quantite_litres';

export function ChoixDuSommier({ fiche, creation }: { fiche: Fiche; creation: Creation }) {
  const { commande, sommiers, auChoix, produit } = fiche;
  const saisieDesBons = useSaisie('bons_livraison');
  const [choix, poserChoix] = useState<string | null>(null);
  const [litres, poserLitres] = useState('');
  const [tape, poserTape] = useState(false);
  const aFocaliser = useRef(false);

  const produitNomme = useMemo(() => ({ produitId: commande.produit_id, nom: produit?.nom ?? null }), [commande.produit_id, produit]);
  const duProduitDeLaCommande = duProduit([produitNomme])[0]!;
  const rang = bonsEmis(commande.bons).length + 1;
  const leRang = ordinal(rang);
  const rangDuBon = RANG_DU_BON.replace('{ordinal}', leRang);
  const { lignes, groupes, plusieursBons } = useMemo(() => {
    const offerts = auChoix.map((ligne) => ligne.sommier);
    const epuises = estEpuise(offerts.map((s) => s.solde));
    const lesLignes = auChoix.map((ligne, rang) => ({ ...ligne, epuise: epuises[rang]! }));
    const parId = new Map(lesLignes.map((ligne) => [ligne.sommier.id, ligne]));
    return {
      lignes: lesLignes,
      groupes: grouperPourLeChoix(offerts).map((groupe) => ({ ...groupe, lignes: groupe.sommiers.map((s) => parId.get(s.id)!) })),
      plusieursBons: phrasePlusieursBons(commande.reste, sommiers, produitNomme, rang),
    };
  }, [sommiers, auChoix, commande.reste, produitNomme, rang]);
  const possible = lignes.some((ligne) => !ligne.epuise);
  const choisi = lignes.find((ligne) => ligne.sommier.id === choix)?.sommier ?? null;
  const verdict = choisi ? litresDuBon(litres, choisi, commande.reste) : null;
  const projet = verdict?.ok ? projeterLeBon(commande.reste, rang, choisi!, verdict.valeur, sommiers, commande.produit_id) : null;
  const erreur = creation.erreur;
  const erreurDuChamp = erreur?.champ === QUANTITE ? erreur.message : tape && verdict && !verdict.ok ? verdict.refus.message : null;
  const erreurDeLaBarre = erreur && erreur.champ !== QUANTITE ? erreur.message : null;

  const choisir = (sommier: SommierVu, epuise: boolean, evenement: MouseEvent) => {
    if (epuise || sommier.id === choix) return;
    poserChoix(sommier.id);
    poserLitres(formaterEntier(litresPossibles([sommier], commande.reste)[0]!));
    poserTape(false);
    creation.signaler(null);
    // A click of the mouse moves on to the litres; the keyboard stays on the list.
    aFocaliser.current = evenement.detail > 0;
  };

  const nouveauBon = () => {
    if (creation.enCours) return;
    if (!choisi || !verdict) {
      creation.signaler({ message: CHOISISSEZ_LE_SOMMIER.replace('{ordinal}', leRang) });
      return;
    }
    if (!verdict.ok) {
      creation.signaler({ message: verdict.refus.message, champ: verdict.refus.champ ?? null });
      return;
    }
    void creation.creer(choisi.id, verdict.valeur).then((cree) => {
      if (!cree) return;
      poserChoix(null);
      poserLitres('');
      poserTape(false);
    });
  };

  const champDesLitres = (sommier: SommierVu) => (
    <div className="f">
      <div className="u">
        <input
          id={CHAMP}
          ref={(champ) => {
            if (champ && aFocaliser.current) {
              aFocaliser.current = false;
              champ.focus();
              champ.select();
            }
          }}
          className={erreurDuChamp ? 'fi num err' : 'fi num'}
          inputMode="numeric"
          aria-label={CHAMP_LITRES.replace('{ordinal}', leRang).replace('{code}', sommier.code)}
          aria-invalid={erreurDuChamp !== null}
          aria-describedby={`${CHAMP}-aide`}
          value={litres}
          onChange={(evenement) => {
            poserLitres(evenement.target.value);
            poserTape(true);
            if (creation.erreur) creation.signaler(null);
          }}
        />
        <span>L</span>
      </div>
      {erreurDuChamp ? (
        <div id={`${CHAMP}-aide`} className="help er" role="alert">
          {erreurDuChamp}
        </div>
      ) : (
        projet && (
          <div id={`${CHAMP}-aide`} className="help">
            {projet.toutLeReste ? TOUT_LE_RESTE : projet.toutLeSolde ? TOUT_LE_SOLDE : null}
          </div>
        )
      )}
    </div>
  );

  const pretACreer = projet !== null && !creation.enCours;
  const rangEtChoix = projet && SOMMIER_ET_LITRES.replace('{code}', projet.sommier.code).replace('{litres}', formaterLitres(projet.litres));

  return (
    <>
      {rang === 1 && <BandeauPremierBon />}
      <div className="choix-du-sommier">
        <section className="card">
          <div className="sh">
            <div>
              <h2>{LE_SOMMIER_DU_BON.replace('{rang en lettres}', leRang)}</h2>
              <p>{UN_BON_UN_SOMMIER}</p>
            </div>
          </div>
          {plusieursBons && (
            <Note ton="al" icone="attention">
              <strong>
                <PhraseLiee de={plusieursBons.fort} />
              </strong>
              <PhraseLiee de={plusieursBons.suite} />
            </Note>
          )}
          {lignes.length === 0 ? (
            <p className="vide-du-choix">{AUCUN_SOMMIER_N_A_DE_SOLDE.replace('{du produit}', duProduitDeLaCommande)}</p>
          ) : (
            <div className="tableau-defilant">
              <table>
                <thead>
                  <tr>
                    <th />
                    <th>{SOMMIER}</th>
                    <th className="r">{SOLDE}</th>
                    <th className="r">{LITRES_DE_CE_BON}</th>
                  </tr>
                </thead>
                <tbody>
                  {groupes.map((groupe) => (
                    <Fragment key={groupe.reception_id}>
                      <tr>
                        <td className="grp" colSpan={4}>
                          {titreDuGroupe(groupe, duProduitDeLaCommande)}
                        </td>
                      </tr>
                      {groupe.lignes.map(({ sommier, epuise, remarque }) => (
                        <LigneDuChoix
                          key={sommier.id}
                          sommier={sommier}
                          epuise={epuise}
                          remarque={remarque}
                          ecart={fiche.ecartDe(sommier.id)}
                          choisi={sommier.id === choix}
                          surChoix={(evenement) => choisir(sommier, epuise, evenement)}
                        >
                          {sommier.id === choix && champDesLitres(sommier)}
                        </LigneDuChoix>
                      ))}
                    </Fragment>
                  ))}
                </tbody>
              </table>
            </div>
          )}
          {plusieursBons && possible && (
            <p className="help">
              {LE_SUIVANT_SE_CHOISIRA.replace('{ordinal}', leRang).replaceAll('{du produit}', duProduitDeLaCommande)}
            </p>
          )}
        </section>
        {possible && (
          <aside className="projet-du-bon">
            <div className="card">
              <h3>{majuscule(rangDuBon)}</h3>
              {projet ? (
                <>
                  <p>
                    <strong>{rangEtChoix}</strong>
                  </p>
                  <p>
                    <PhraseLiee de={phraseDuBon(projet)} />
                  </p>
                </>
              ) : (
                <p>{SOMMIER_A_CHOISIR}</p>
              )}
            </div>
            {projet && (
              <div className="card">
                <h3>{RESTE_APRES_CE_BON}</h3>
                <p className="chiffre">
                  <N>{formaterLitres(projet.resteApres)}</N>
                </p>
                <p>
                  <PhraseLiee de={phraseResteApres(projet)} />
                </p>
              </div>
            )}
            {projet?.ensuite && <Ensuite ensuite={projet.ensuite} produit={produitNomme} />}
          </aside>
        )}
      </div>
      <div className="barre-saisie">
        <RetourALaListe chemin={M.commandes} nom={LISTE_DES_COMMANDES} />
        {erreurDeLaBarre ? (
          <span className="help er" role="alert">
            {erreurDeLaBarre}
          </span>
        ) : (
          projet && (
            <span>
              {RANG_CODE_LITRES.replace('{Rang capitalisé}', majuscule(rangDuBon))
                .replace('{code}', projet.sommier.code)
                .replace('{litres}', formaterLitres(projet.litres))}
            </span>
          )
        )}
        {possible ? (
          saisieDesBons && (
            <button type="button" className={pretACreer ? 'btn p' : 'btn p off'} aria-disabled={!pretACreer} onClick={nouveauBon}>
              <Icone nom="plus" />
              {choisi ? NOUVEAU_BON_SUR_LE_SOMMIER.replace('{code}', choisi.code) : NOUVEAU_BON}
            </button>
          )
        ) : (
          <Lien vers={M.sommiers} className="btn">
            {VOIR_LES_SOMMIERS}
          </Lien>
        )}
      </div>
    </>
  );
}

interface ProprietesLigneDuChoix {
  sommier: SommierVu;
  epuise: boolean;
  remarque: Phrase | null;
  ecart: number | null;
  choisi: boolean;
  surChoix: (evenement: MouseEvent) => void;
  /** The litres field, on the chosen row. */
  children: ReactNode;
}

/** A click anywhere on the row chooses it; an exhausted sommier keeps a disabled radio. */
function LigneDuChoix({ sommier, epuise, remarque, ecart, choisi, surChoix, children }: ProprietesLigneDuChoix) {
  return (
    <tr className={['ligne-choix', choisi && 'sel', epuise && 'epuise'].filter(Boolean).join(' ')} onClick={surChoix}>
      <td>
        <input
          type="radio"
          name="sommier-du-bon"
          checked={choisi}
          disabled={epuise}
          readOnly
          aria-label={(epuise ? SOMMIER_EPUISE : CHOISIR_LE_SOMMIER).replace('{code}', sommier.code)}
        />
      </td>
      <td>
        <DetailDuSommier sommier={sommier} ecart={ecart} remarque={remarque} />
      </td>
      <td className="r">
        <N>{formaterLitres(Math.max(0, sommier.solde))}</N>
      </td>
      <td className="r litres-du-bon">{children}</td>
    </tr>
  );
}

const UN_SOMMIER = 'sommier';
const ARRIVEE = ' · arrivée le {date}';

/** "Réception {bateau} · arrivée le {date} · {n sommier(s)} {du produit}", without the day when not known. */
function titreDuGroupe(groupe: GroupeDeSommiers<unknown>, du: string): string {
  const modele = groupe.arrivee_le ? GROUPE_DE_LA_RECEPTION.replace('{date}', formaterDate(groupe.arrivee_le)) : GROUPE_DE_LA_RECEPTION.replace(ARRIVEE, '');
  return modele
    .replace('{bateau}', groupe.bateau)
    .replace('{n sommier(s)}', pluriel(groupe.sommiers.length, UN_SOMMIER))
    .replace('{du produit}', du);
}

function Ensuite({ ensuite, produit }: { ensuite: EnsuiteDuBon; produit: ProduitNomme }) {
  const { titre, detail } = phraseEnsuite(ensuite, produit);
  return (
    <div className="card">
      <h3>{ENSUITE}</h3>
      <p>
        <strong>
          <PhraseLiee de={titre} />
        </strong>
      </p>
      <p>
        <PhraseLiee de={detail} />
      </p>
    </div>
  );
}
