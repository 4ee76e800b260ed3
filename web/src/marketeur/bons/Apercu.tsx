// The preview of a note on its form: not a drawing of the note, but where each mention falls in the
// form's boxes. The company's header is already printed on the form (grey); each box shows its label in
// grey and its mention highlighted, as what the printer adds. On a blank form the printer types the
// labels too, so they are highlighted as well.
import { type CleMention, LIBELLES_DES_MENTIONS, type Mentions } from '../../domaine';

const TITRE = 'BON DE LIVRAISON';
const ETIQUETTE = (numero: string) => `Aperçu du bon de livraison ${numero} sur la liasse pré-imprimée`;
const SIGNATURES = ['SGP', 'DOUANE', 'MARKETEUR', 'DESTINATAIRE'];

const EN_TETE: CleMention[] = ['numero', 'date'];
const TRANSPORT: CleMention[] = ['client', 'destination', 'station', 'depot', 'transporteur', 'immatriculation', 'chauffeur', 'telephone'];
/** The regime box shows the customs code, the mention that prints. */
const PRODUIT: CleMention[] = ['produit', 'quantite', 'regime_code'];

export interface ProprietesApercu {
  /** Null while the note's print is not prepared, or when it could not be: the boxes stay empty. */
  mentions: Mentions | null;
  /** The note's number as shown, for assistive technology. */
  numero: string;
  enteteNom: string;
  enteteSousTitre: string | null;
  liasseVierge: boolean;
}

export function Apercu({ mentions, numero, enteteNom, enteteSousTitre, liasseVierge }: ProprietesApercu) {
  const libelle = liasseVierge ? 'apercu-ajoute' : 'apercu-imprime';
  const cases = (cles: CleMention[], classe: string) => (
    <div className={`apercu-cases ${classe}`}>
      {cles.map((cle) => (
        <div key={cle} className={cle === 'quantite' ? 'apercu-case apercu-nombre' : 'apercu-case'}>
          <span className={libelle}>{LIBELLES_DES_MENTIONS[cle]}</span>
          <span className="apercu-ajoute">{mentions?.[cle] ?? ''}</span>
        </div>
      ))}
    </div>
  );
  return (
    <div className="apercu" role="img" aria-label={ETIQUETTE(numero)}>
      <div className="apercu-entete apercu-imprime">
        <strong>{enteteNom}</strong>
        {enteteSousTitre && <span>{enteteSousTitre}</span>}
      </div>
      <div className={`apercu-titre ${libelle}`}>{TITRE}</div>
      {cases(EN_TETE, 'apercu-deux')}
      {cases(TRANSPORT, 'apercu-deux')}
      {cases(PRODUIT, 'apercu-trois')}
      <div className="apercu-cases apercu-quatre">
        {SIGNATURES.map((signature) => (
          <div key={signature} className="apercu-case apercu-signature">
            <span className={libelle}>{signature}</span>
          </div>
        ))}
      </div>
    </div>
  );
}
